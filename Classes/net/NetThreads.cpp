/*
 * Owns one sender thread and a worker thread for each `start`. Callers append bytes to a queue of
 * batches, which the sender takes from the front and writes out. The mutex guards the queue, the
 * exit flag and the socket now being written.
 */
#include "net/NetThreads.h"

#include "net/MTNotificationQueue.h"

namespace tarno {

NetThreads& NetThreads::instance() {
    // Built first, the queue outlives the threads that push to it.
    MTNotificationQueue::sharedNotificationQueue();
    static NetThreads threads;
    return threads;
}

NetThreads::NetThreads() : sender_([this] { sendBatches(); }) {}

NetThreads::~NetThreads() {
    {
        const std::lock_guard lock(m_mtx);
        // Set under the lock, so the sender cannot miss it between testing its condition and going
        // to sleep.
        isExt = true;
        if (m_sock) m_sock->Close();
    }
    m_cond.notify_one();
    sender_.join();
    for (Running& running : running_) {
        running.socket->Close();
        running.thread.join();
    }
}

void NetThreads::start(RefPtr<ODSocket> socket, std::function<void()> work) {
    // Joins workers that have finished, so their entries do not pile up; the rest stay untouched.
    running_.remove_if([](Running& running) {
        if (!running.finished) return false;
        running.thread.join();
        return true;
    });
    Running& running = running_.emplace_back();
    running.socket = std::move(socket);
    running.thread = std::thread([&running, work = std::move(work)] {
        work();
        // Must come last, because the next `start` may join this thread and erase its entry once
        // it is set.
        running.finished = true;
    });
}

void NetThreads::queueForSending(ODSocket* socket, std::string_view bytes) {
    {
        const std::lock_guard lock(m_mtx);
        // Only the last batch may grow, which keeps the order: sends to A, A, B, A make three
        // batches.
        if (batches_.empty() || batches_.back().socket != socket) batches_.push_back({socket, {}});
        batches_.back().data += bytes;
    }
    m_cond.notify_one();
}

std::optional<NetThreads::Batch> NetThreads::awaitBatch() {
    std::unique_lock lock(m_mtx);
    m_sock = nullptr;
    m_cond.wait(lock, [this] { return isExt || !batches_.empty(); });
    // Exit takes precedence over waiting batches, which are then dropped unsent.
    if (isExt) return std::nullopt;
    Batch batch = std::move(batches_.front());
    batches_.pop_front();
    m_sock = batch.socket;
    return batch;
}

void NetThreads::sendBatches() {
    while (const auto batch = awaitBatch()) {
        // After a gap the peer could not find the next frame, so the session ends. Its receive
        // thread notices and posts the close.
        if (!batch->socket->writeAll(batch->data)) batch->socket->Close();
    }
}

}  // namespace tarno
