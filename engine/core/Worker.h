#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that run jobs off the main thread. Destroying it drops the jobs not yet begun and waits
/// for the others.
class Worker {
public:
    explicit Worker(int threads = 1);
    ~Worker();

    void run(std::function<void()> job);

    /// How many jobs of all workers are waiting or running; a scripted run lets them end between frames.
    static int pendingJobs();

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
