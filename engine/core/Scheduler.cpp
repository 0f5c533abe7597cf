/*
 * Timers and posted tasks both run from the frame loop here. Each update first runs the posted
 * tasks that are due, then adds the scaled step to every active, unpaused timer and calls those
 * that have reached their interval. A shared counter numbers what other threads hand over, and a
 * Frame object fixes the number below which things are due while it lives.
 */
#include "engine/core/Scheduler.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// Sums of frame times fall a rounding error short of the interval that they make up.
constexpr float kTolerance = 1e-4f;

struct PostedTask {
    uint64_t number = 0;
    std::function<void()> run;
};

struct PostedTasks {
    std::mutex mutex;
    std::vector<PostedTask> tasks;
};

std::atomic<uint64_t> arrived{0};
/// While a frame runs, the number of the first thing that came after it began.
std::optional<uint64_t> frameBegan;

PostedTasks& posted() {
    static auto* const instance = new PostedTasks;
    return *instance;
}

TimerState& stateOf(DispatchEntry& entry) {
    return static_cast<DispatchList<TimerState>::Entry&>(entry).value;
}

}  // namespace

void Timer::setPaused(bool paused) {
    if (const auto entry = entry_.lock()) stateOf(*entry).paused = paused;
}

void Timer::setInterval(float seconds) {
    // The elapsed time stays: at 0.8 s, a new interval of 0.5 fires on the next update.
    if (const auto entry = entry_.lock()) stateOf(*entry).interval = seconds;
}

Scheduler& Scheduler::instance() {
    static auto* const scheduler = new Scheduler;
    return *scheduler;
}

Timer Scheduler::everyFrame(TimerCallback callback, const Ref* owner) {
    return every(0, std::move(callback), owner);
}

Timer Scheduler::every(float seconds, TimerCallback callback, const Ref* owner) {
    return Timer(timers_.addEntry({std::move(callback), seconds, false, owner}));
}

Timer Scheduler::once(float seconds, TimerCallback callback, const Ref* owner) {
    return Timer(timers_.addEntry({std::move(callback), seconds, true, owner}));
}

void Scheduler::update(float seconds) {
    runPostedTasks();
    const float step = seconds * timeScale_;
    timers_.forEachEntry([step](auto& entry) {
        TimerState& timer = entry.value;
        if (timer.paused) return;
        timer.elapsed += step;
        timer.sinceCall += step;
        // With an interval of 1, an elapsed 3.25 makes one call and leaves 0.25, while the
        // callback is told of all 3.25 seconds.
        if (timer.elapsed + kTolerance < timer.interval) return;
        // The remainder carries over, so that a countdown keeps time; whole missed periods do not.
        timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
        if (timer.once) entry.active = false;
        // The callback may drop the owner's last other reference, so the pool holds one until it
        // is drained.
        if (timer.owner) timer.owner->keepForFrame();
        timer.callback(std::exchange(timer.sinceCall, 0.f));
    });
}

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(posted().mutex);
    posted().tasks.push_back({arrivals::take(), std::move(task)});
}

void runPostedTasks() {
    std::vector<PostedTask> due;
    {
        const std::lock_guard lock(posted().mutex);
        due = arrivals::takeDue(posted().tasks);
    }
    // Run without the lock, so a task may itself post another, which waits for the next call.
    for (const PostedTask& task : due) task.run();
}

namespace arrivals {

uint64_t take() {
    return arrived++;
}

bool isDue(uint64_t number) {
    // If the frame began at 5, number 4 is due and 5 waits.
    return !frameBegan || number < *frameBegan;
}

Frame::Frame() {
    frameBegan = arrived.load();
}

Frame::~Frame() {
    frameBegan.reset();
}

}  // namespace arrivals

}  // namespace engine
