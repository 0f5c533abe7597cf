#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <memory>

namespace server {

/// Accepts game connections on loopback and hands their frames to the dispatcher.
class GameListener {
public:
    /// Port 0 takes a free one; throws when the port cannot be had.
    GameListener(asio::io_context& context, uint16_t port);
    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void accept();
    /// Leaves the connections that cannot be taken yet in the queue, and tries again in a while.
    void acceptLater();

    asio::ip::tcp::acceptor acceptor_;
    asio::steady_timer pause_;
    /// Shared with the connections, each of which counts itself for as long as it lasts.
    std::shared_ptr<size_t> connections_ = std::make_shared<size_t>(0);
    /// So many leave descriptors spare.
    size_t mostConnections_;
    /// Whether accepting has failed since the last connection was taken.
    bool isFailing_ = false;
};

}  // namespace server
