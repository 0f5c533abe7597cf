#include "server/net/GameListener.h"

#include <sys/resource.h>

#include <asio/read.hpp>
#include <asio/write.hpp>
#include <deque>
#include <utility>

#include "engine/core/Log.h"
#include "server/core/Dispatcher.h"

namespace server {
namespace {

using asio::ip::tcp;

/// Far above any real request.
constexpr size_t kLargestRequest = 64 << 10;
/// A client that lets this much pile up has stopped reading.
constexpr size_t kLargestBacklog = 16 << 20;
/// Between the pieces of an answer that is sent in pieces.
constexpr auto kPause = std::chrono::milliseconds(1);
/// The descriptors that connections leave to the files that requests save and to the HTTP services.
constexpr rlim_t kSpareDescriptors = 64;
/// Between tries to accept while there is no room for another connection.
constexpr auto kRetryPause = std::chrono::milliseconds(100);

size_t mostConnections() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return SIZE_MAX;
    return limit.rlim_cur - std::min(kSpareDescriptors, limit.rlim_cur / 2);
}

/// One client's socket. Its pending reads and writes keep it alive.
class Connection : public Link, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::shared_ptr<size_t> count)
        : socket_(std::move(socket)), pause_(socket_.get_executor()), count_(std::move(count)) {
        ++*count_;
    }
    ~Connection() override { --*count_; }

    void start() {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
        peerPort_ = socket_.remote_endpoint(ignored).port();
        sessionId_ = dispatcher().open(shared_from_this());
        readHeader();
    }

    void send(const std::string& bytes) override {
        if (backlog_.empty() || backlog_.back().pause.count() > 0) backlog_.push_back({});
        backlog_.back().bytes += bytes;
        keepUp(bytes.size());
    }

    void sendInPieces(std::vector<std::string> pieces) override {
        for (std::string& piece : pieces) {
            const size_t size = piece.size();
            backlog_.push_back({std::move(piece), kPause});
            keepUp(size);
        }
    }

    void pause(std::chrono::milliseconds length) override {
        backlog_.push_back({{}, length});
        keepUp(0);
    }

    int peerPort() const override { return peerPort_; }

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

    /// A write, and the pause that follows it.
    struct Piece {
        std::string bytes;
        std::chrono::milliseconds pause{};
    };

    void keepUp(size_t added) {
        backlogSize_ += added;
        if (backlogSize_ > kLargestBacklog) return close();
        if (!isWriting_) writeBacklog();
    }

    void writeBacklog() {
        isWriting_ = !backlog_.empty();
        if (!isWriting_) return;
        writing_ = std::move(backlog_.front());
        backlog_.pop_front();
        backlogSize_ -= writing_.bytes.size();
        asio::async_write(
            socket_, asio::buffer(writing_.bytes), then([this] {
                if (writing_.pause.count() == 0) return writeBacklog();
                pause_.expires_after(writing_.pause);
                pause_.async_wait([self = shared_from_this()](asio::error_code) { self->writeBacklog(); });
            }));
    }

    tcp::socket socket_;
    asio::steady_timer pause_;
    std::shared_ptr<size_t> count_;
    int sessionId_ = 0;
    int peerPort_ = 0;
    std::string incoming_;
    Piece writing_;
    std::deque<Piece> backlog_;
    size_t backlogSize_ = 0;
    bool isWriting_ = false;
};

}  // namespace

GameListener::GameListener(asio::io_context& context, uint16_t port)
    : acceptor_(context, tcp::endpoint(asio::ip::address_v4::loopback(), port)),
      pause_(context),
      mostConnections_(mostConnections()) {
    accept();
}

void GameListener::accept() {
    if (*connections_ >= mostConnections_) return acceptLater();
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        // Most likely the process is out of descriptors; trying again at once would only spin.
        if (error) {
            if (!std::exchange(isFailing_, true))
                engine::logging::error("new connections wait: " + error.message());
            return acceptLater();
        }
        isFailing_ = false;
        std::make_shared<Connection>(std::move(socket), connections_)->start();
        accept();
    });
}

void GameListener::acceptLater() {
    pause_.expires_after(kRetryPause);
    pause_.async_wait([this](asio::error_code error) {
        if (!error) accept();
    });
}

}  // namespace server
