#include "server/net/HttpListener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <future>
#include <utility>

#include "server/core/Dispatcher.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestBody = 64 << 10;
/// Also how long an idle client can delay the end of the program.
constexpr int kIdleSeconds = 1;
constexpr int kCallsPerConnection = 10000;
/// However slowly it comes, a request must be whole by then.
constexpr std::chrono::seconds kWholeRequest{5};
/// More than a few slow clients, which hold one each until their time is up.
constexpr size_t kWorkers = 64;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Waits until the socket can be read or written, or the time is up.
bool await(int socket, short events, milliseconds time) {
    pollfd waiting{socket, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, static_cast<int>(std::max(time, milliseconds(0)).count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

/// A connection whose reads fail once the request that they read is past its time.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(int socket, milliseconds readTimeout, milliseconds writeTimeout)
        : socket_(socket), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}

    /// Waits this long for the next request, whose time then starts.
    bool awaitRequest(milliseconds idle) {
        if (begin_ == end_ && !await(socket_, POLLIN, idle)) return false;
        deadline_ = Clock::now() + kWholeRequest;
        return true;
    }

    /// Whether a request ran out of time; the connection then ends.
    bool isLate() const { return late_; }

    bool is_readable() const override { return begin_ < end_ || await(socket_, POLLIN, readWait()); }
    bool is_writable() const override { return await(socket_, POLLOUT, writeTimeout_); }

    ssize_t read(char* into, size_t size) override {
        if (begin_ == end_) {
            const bool readable = await(socket_, POLLIN, readWait());
            late_ = Clock::now() >= deadline_;
            if (!readable || late_) return -1;
            ssize_t got = 0;
            do {
                got = ::recv(socket_, buffer_, sizeof buffer_, 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            begin_ = 0;
            end_ = static_cast<size_t>(got);
        }
        const size_t taken = std::min(size, end_ - begin_);
        std::memcpy(into, buffer_ + begin_, taken);
        begin_ += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* from, size_t size) override {
        if (!await(socket_, POLLOUT, writeTimeout_)) return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(socket_, from, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(false, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    /// Of the peer, or of this end.
    void address(bool peer, std::string& ip, int& port) const {
        sockaddr_in given{};
        socklen_t size = sizeof given;
        char text[INET_ADDRSTRLEN] = "";
        const auto ask = peer ? ::getpeername : ::getsockname;
        if (ask(socket_, reinterpret_cast<sockaddr*>(&given), &size) != 0 || given.sin_family != AF_INET)
            return;
        ::inet_ntop(AF_INET, &given.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(given.sin_port);
    }

    milliseconds readWait() const {
        return std::min(readTimeout_, std::chrono::ceil<milliseconds>(deadline_ - Clock::now()));
    }

    int socket_;
    milliseconds readTimeout_, writeTimeout_;
    Clock::time_point deadline_ = Clock::now() + kWholeRequest;
    char buffer_[4096];
    size_t begin_ = 0, end_ = 0;
    bool late_ = false;
};

/// "localhost", "127.0.0.1" or "[::1]", with or without a port.
bool namesThisMachine(std::string_view host) {
    if (const size_t colon = host.rfind(':'); colon != host.npos && host.find(']', colon) == host.npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() ||
            !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        host = host.substr(0, colon);
    }
    return host == "localhost" || host == kLoopback || host == "[::1]";
}

/// Whether a page of another site can have sent it: a browser names that site in the origin or says so,
/// and a name that has been made to lead here (rebinding) is in the host.
bool comesFromElsewhere(const httplib::Request& request) {
    if (request.has_header("Host") && !namesThisMachine(request.get_header_value("Host"))) return true;
    if (request.has_header("Origin")) {
        const std::string origin = request.get_header_value("Origin");
        if (!origin.starts_with("http://") || !namesThisMachine(std::string_view(origin).substr(7)))
            return true;
    }
    const std::string site = request.get_header_value("Sec-Fetch-Site");
    return site == "cross-site" || site == "same-site";
}

}  // namespace

/// The library's server, but each request has `kWholeRequest` to arrive, so that a client that sends a
/// byte now and then cannot hold a worker for ever.
class TimedHttpServer final : public httplib::Server {
public:
    /// The library's backlog is so short that a burst of connections has some wait a second to be let in.
    void lengthenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        using namespace std::chrono;
        TimedStream stream(
            socket,
            duration_cast<milliseconds>(seconds(read_timeout_sec_) + microseconds(read_timeout_usec_)),
            duration_cast<milliseconds>(seconds(write_timeout_sec_) + microseconds(write_timeout_usec_)));
        bool served = false;
        for (size_t left = keep_alive_max_count_;
             left > 0 && svr_sock_ != INVALID_SOCKET && stream.awaitRequest(seconds(keep_alive_timeout_sec_));
             --left) {
            bool closed = false;
            served = process_request(stream, left == 1, closed, nullptr);
            if (!served || closed || stream.isLate()) break;
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }
};

namespace {

HttpAnswer answerOnGameThread(const HttpListener::Post& post, const httplib::Request& request) {
    auto promise = std::make_shared<std::promise<HttpAnswer>>();
    auto answer = promise->get_future();
    post([promise, path = request.path, query = Query{{request.params.begin(), request.params.end()}}] {
        dispatcher().call(path, query, [promise](HttpAnswer given) { promise->set_value(std::move(given)); });
    });
    return answer.get();
}

int bindPort(TimedHttpServer& http, int port) {
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    http.set_tcp_nodelay(true);
    if (port == 0)
        port = http.bind_to_any_port(kLoopback);
    else if (!http.bind_to_port(kLoopback, port))
        port = -1;
    if (port < 0) throw std::runtime_error("cannot open the HTTP port");
    http.lengthenBacklog();
    return port;
}

}  // namespace

HttpListener::HttpListener(int port, Post post, std::function<void()> onEnded)
    : http_(std::make_unique<TimedHttpServer>()), port_(bindPort(*http_, port)) {
    const auto serve = [post](const httplib::Request& request, httplib::Response& response) {
        const HttpAnswer answer = answerOnGameThread(post, request);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=UTF-8");
    };
    http_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!comesFromElsewhere(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 403;
        response.set_content("only this machine's own programs may call", "text/plain; charset=UTF-8");
        return httplib::Server::HandlerResponse::Handled;
    });
    http_->Get(".*", serve).Post(".*", serve);
    http_->set_payload_max_length(kLargestBody).set_read_timeout(kIdleSeconds);
    http_->set_keep_alive_timeout(kIdleSeconds).set_keep_alive_max_count(kCallsPerConnection);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    thread_ = std::thread([this, post, onEnded] {
        http_->listen_after_bind();
        ended_ = true;
        post(onEnded);
    });
    // Until it runs, the library would ignore a stop.
    while (!http_->is_running() && !ended_) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    stop();
    thread_.join();
}

void HttpListener::stop() {
    if (!std::exchange(stopped_, true)) http_->stop();
}

}  // namespace server
