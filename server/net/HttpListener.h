#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace server {

class TimedHttpServer;

/// Serves HTTP on loopback from threads of its own, and has every call answered on the game's thread.
class HttpListener {
public:
    /// Queues a job for the game's thread.
    using Post = std::function<void(std::function<void()>)>;

    /// Port 0 takes a free one; throws when the port cannot be had. `onEnded` is posted after the last call,
    /// and the game's thread must keep running until then.
    HttpListener(int port, Post post, std::function<void()> onEnded);
    ~HttpListener();

    int port() const { return port_; }
    void stop();

private:
    std::unique_ptr<TimedHttpServer> http_;
    int port_;
    bool stopped_ = false;
    std::atomic<bool> ended_ = false;
    std::thread thread_;
};

}  // namespace server
