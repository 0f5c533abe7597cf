#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

/// A timer's callback; it gets the scaled seconds since it was last called or was started.
using TimerCallback = std::function<void(float)>;

/// The state of one timer.
struct TimerState {
    TimerCallback callback;
    float interval = 0;
    bool once = false;
    /// Lives to the end of each frame in which the timer fires.
    const Ref* owner = nullptr;
    bool paused = false;
    float elapsed = 0;
    float sinceCall = 0;
};

/// Keeps a timer running; dropping or resetting it stops the timer.
class [[nodiscard]] Timer : public Subscription {
public:
    using Subscription::Subscription;
    void setPaused(bool paused);
    void setInterval(float seconds);
};

/// Drives every timer, action and armature from the frame loop, under one time scale.
class Scheduler {
public:
    static Scheduler& instance();

    Timer everyFrame(TimerCallback callback, const Ref* owner = nullptr);
    /// Fires at most once a frame.
    Timer every(float seconds, TimerCallback callback, const Ref* owner = nullptr);
    /// A delay of 0 fires on the next frame.
    Timer once(float seconds, TimerCallback callback, const Ref* owner = nullptr);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    /// Runs what other threads have posted, then the timers that are due after `seconds` of real time.
    void update(float seconds);

private:
    DispatchList<TimerState> timers_;
    float timeScale_ = 1;
};

/// Runs a task on the main thread at the start of the next update. Any thread may call it.
void postToMainThread(std::function<void()> task);
void runPostedTasks();

/// Numbers what other threads hand to the main thread, in the order it comes. While the director runs a
/// frame, the frame hands on only what had come when it began: how quickly another thread answers, the reply
/// to a request sent on entering a scene included, never decides which frame handles the answer. Outside a
/// frame, whatever has come is handed on.
namespace arrivals {

/// Any thread: the number of what is handed over now. Take it under the lock of the list that it joins, so
/// that the list keeps the order of the numbers.
uint64_t take();
/// On the main thread: whether what has that number is handed on now.
bool isDue(uint64_t number);

/// Held by the director while it runs a frame.
class Frame {
public:
    Frame();
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
};

/// Moves out of a list the entries that are due, which are the first ones.
template <typename Entry>
std::vector<Entry> takeDue(std::vector<Entry>& list) {
    const auto end =
        std::find_if(list.begin(), list.end(), [](const Entry& entry) { return !isDue(entry.number); });
    std::vector<Entry> due(std::make_move_iterator(list.begin()), std::make_move_iterator(end));
    list.erase(list.begin(), end);
    return due;
}

}  // namespace arrivals

}  // namespace engine
