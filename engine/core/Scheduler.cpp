#include "engine/core/Scheduler.h"

#include <cmath>
#include <mutex>

namespace engine {
namespace {

// Sums of frame times fall a rounding error short of the interval that they make up.
constexpr float kTolerance = 1e-4f;

struct PostedTasks {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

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
        if (timer.elapsed + kTolerance < timer.interval) return;
        // The remainder carries over, so that a countdown keeps time; whole missed periods do not.
        timer.elapsed = timer.interval > 0 ? std::fmod(timer.elapsed - timer.interval, timer.interval) : 0;
        if (timer.once) entry.active = false;
        if (timer.owner) timer.owner->keepForFrame();
        timer.callback(std::exchange(timer.sinceCall, 0.f));
    });
}

void postToMainThread(std::function<void()> task) {
    const std::lock_guard lock(posted().mutex);
    posted().tasks.push_back(std::move(task));
}

void runPostedTasks() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard lock(posted().mutex);
        tasks.swap(posted().tasks);
    }
    for (const auto& task : tasks) task();
}

}  // namespace engine
