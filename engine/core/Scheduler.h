#pragma once

#include <functional>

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

}  // namespace engine
