#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include "net/ODSocket.h"

namespace tarno {

/// Owns the one send thread and every connect and receive thread, and ends them when the process exits.
class NetThreads {
public:
    static NetThreads& instance();
    ~NetThreads();

    /// Runs `work` on a thread of its own; closing the socket must make it return. Main thread only.
    void start(RefPtr<ODSocket> socket, std::function<void()> work);
    void queueForSending(ODSocket* socket, std::string_view bytes);

private:
    struct Running {
        RefPtr<ODSocket> socket;
        std::thread thread;
        std::atomic<bool> finished{false};
    };

    /// Bytes stay tied to their socket, so that a new session never gets the tail of an old one.
    struct Batch {
        RefPtr<ODSocket> socket;
        std::string data;
    };

    NetThreads();
    void sendBatches();
    std::optional<Batch> awaitBatch();

    std::list<Running> running_;

    std::mutex m_mtx;
    std::condition_variable m_cond;
    std::deque<Batch> batches_;
    /// The socket that the send thread is writing to.
    RefPtr<ODSocket> m_sock;
    bool isExt = false;
    std::thread sender_;
};

}  // namespace tarno
