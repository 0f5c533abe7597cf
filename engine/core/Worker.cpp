/*
 * A fixed set of threads takes queued jobs in order of arrival, sleeping until one is added or the
 * destructor stops them.
 */
#include "engine/core/Worker.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> pending{0};
}

Worker::Worker(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
}

Worker::~Worker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
    // Dropped jobs were counted when queued. The threads have ended, so no lock is needed.
    pending -= static_cast<int>(jobs_.size());
}

void Worker::run(std::function<void()> job) {
    ++pending;
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

int Worker::pendingJobs() {
    return pending;
}

void Worker::serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked first, so that other threads can take jobs and this job may queue more.
        lock.unlock();
        job();
        --pending;
    }
}

}  // namespace engine
