#include "server/net/GameListener.h"

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <utility>

#include "server/core/Dispatcher.h"

namespace server {
namespace {

using asio::ip::tcp;

/// Far above any real request.
constexpr size_t kLargestRequest = 64 << 10;
/// A client that lets this much pile up has stopped reading.
constexpr size_t kLargestBacklog = 16 << 20;

/// One client's socket. Its pending reads and writes keep it alive.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(tcp::socket socket) : socket_(std::move(socket)) {}

    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        sessionId_ = dispatcher().open(shared_from_this());
        readHeader();
    }

    void send(const std::string& bytes) override {
        backlog_ += bytes;
        if (backlog_.size() > kLargestBacklog) return close();
        if (writing_.empty()) writeBacklog();
    }

    // The pending read then fails, which tells the dispatcher.
    void close() override {
        asio::error_code ignored;
        socket_.close(ignored);
    }

private:
    /// A completion handler that goes on with `next`, or ends the session on an error.
    auto then(std::function<void()> next) {
        return [self = shared_from_this(), next = std::move(next)](asio::error_code error, size_t) {
            if (error) return dispatcher().close(self->sessionId_);
            next();
        };
    }

    void read(size_t size, std::function<void()> next) {
        incoming_.resize(size);
        asio::async_read(socket_, asio::buffer(incoming_), then(std::move(next)));
    }

    void readHeader() {
        read(FrameHeader::kSize, [this] { readBody(FrameHeader(incoming_)); });
    }

    void readBody(FrameHeader header) {
        if (header.bodySize > kLargestRequest) return dispatcher().close(sessionId_);
        read(header.bodySize, [this, header] {
            dispatcher().receive(sessionId_, header.id, incoming_);
            readHeader();
        });
    }

    void writeBacklog() {
        writing_ = std::exchange(backlog_, {});
        if (!writing_.empty())
            asio::async_write(socket_, asio::buffer(writing_), then([this] { writeBacklog(); }));
    }

    tcp::socket socket_;
    int sessionId_ = 0;
    std::string incoming_, writing_, backlog_;
};

}  // namespace

GameListener::GameListener(asio::io_context& context, uint16_t port)
    : acceptor_(context, tcp::endpoint(asio::ip::address_v4::loopback(), port)) {
    accept();
}

void GameListener::accept() {
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) std::make_shared<Connection>(std::move(socket))->start();
        accept();
    });
}

}  // namespace server
