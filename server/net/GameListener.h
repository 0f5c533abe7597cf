#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace server {

/// Accepts game connections on loopback and hands their frames to the dispatcher.
class GameListener {
public:
    /// Port 0 takes a free one; throws when the port cannot be had.
    GameListener(asio::io_context& context, uint16_t port);
    int port() const { return acceptor_.local_endpoint().port(); }

private:
    void accept();

    asio::ip::tcp::acceptor acceptor_;
};

}  // namespace server
