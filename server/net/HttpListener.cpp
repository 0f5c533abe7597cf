#include "server/net/HttpListener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <utility>

#include "server/core/Dispatcher.h"

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kLargestBody = 64 << 10;
/// How long a connection may wait for its next request.
constexpr int kIdleSeconds = 1;
constexpr int kCallsPerConnection = 10000;
/// However slowly it comes, a request must be whole by then.
constexpr std::chrono::seconds kWholeRequest{5};
/// More than a few slow clients, which hold one each until their time is up; idle ones hold none.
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

    /// The time of the next request starts.
    void startRequest() { deadline_ = Clock::now() + kWholeRequest; }
    /// Whether some of the next request has been read already.
    bool holdsMore() const { return begin_ < end_; }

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

/// Holds the connections that wait for their next request, so that an idle one holds no worker, and closes
/// those that wait longer than `kIdleSeconds`.
class Lobby {
public:
    /// `onRequest` is given a connection whose request has begun to come, and how many it may still make.
    explicit Lobby(std::function<void(int socket, size_t calls)> onRequest)
        : onRequest_(std::move(onRequest)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (wake_ < 0) throw std::runtime_error("cannot open the HTTP port");
        thread_ = std::thread([this] { run(); });
    }
    ~Lobby() {
        close();
        ::close(wake_);
    }

    void admit(int socket, size_t calls) {
        {
            const std::lock_guard lock(mutex_);
            if (!closed_) {
                arriving_.push_back({socket, calls, Clock::now() + std::chrono::seconds(kIdleSeconds)});
                return wake();
            }
        }
        end(socket);
    }

    /// Closes the connections that wait, and those that come from now on; `onRequest` is not called again.
    void close() {
        {
            const std::lock_guard lock(mutex_);
            if (std::exchange(closed_, true)) return;
            wake();
        }
        thread_.join();
    }

    static void end(int socket) {
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    struct Guest {
        int socket;
        size_t calls;
        Clock::time_point leaves;
    };

    void wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    }

    void run() {
        std::vector<Guest> guests;
        std::vector<pollfd> waiting;
        for (;;) {
            waiting.assign(1, {wake_, POLLIN, 0});
            auto soonest = Clock::time_point::max();
            for (const Guest& guest : guests) {
                waiting.push_back({guest.socket, POLLIN, 0});
                soonest = std::min(soonest, guest.leaves);
            }
            const int wait = guests.empty()
                                 ? -1
                                 : static_cast<int>(std::max<int64_t>(
                                       0, std::chrono::ceil<milliseconds>(soonest - Clock::now()).count()));
            if (::poll(waiting.data(), waiting.size(), wait) < 0 && errno != EINTR) continue;
            if (waiting[0].revents != 0) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
                const std::lock_guard lock(mutex_);
                guests.insert(guests.end(), arriving_.begin(), arriving_.end());
                arriving_.clear();
                if (closed_) break;
            }
            const auto now = Clock::now();
            std::vector<Guest> staying;
            for (size_t index = 0; index < guests.size(); ++index) {
                const Guest& guest = guests[index];
                const bool stirred = index + 1 < waiting.size() && waiting[index + 1].revents != 0;
                if (stirred)
                    onRequest_(guest.socket, guest.calls);
                else if (now >= guest.leaves)
                    end(guest.socket);
                else
                    staying.push_back(guest);
            }
            guests = std::move(staying);
        }
        for (const Guest& guest : guests) end(guest.socket);
    }

    std::function<void(int, size_t)> onRequest_;
    int wake_;
    std::mutex mutex_;
    std::vector<Guest> arriving_;
    bool closed_ = false;
    std::thread thread_;
};

}  // namespace

/// The library's server, with two changes. A connection waits for its next request in a lobby and takes a
/// worker only while a request comes and is answered, so idle clients hold none. And each request has
/// `kWholeRequest` to arrive, so that a client that sends a byte now and then cannot hold one for ever.
class TimedHttpServer final : public httplib::Server {
public:
    TimedHttpServer() {
        new_task_queue = [this] { return new Workers(*this); };
    }

    /// The library's backlog is so short that a burst of connections has some wait a second to be let in.
    void lengthenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    /// The library's pool of workers, and the lobby that gives them requests.
    class Workers final : public httplib::TaskQueue {
    public:
        explicit Workers(TimedHttpServer& server)
            : pool_(kWorkers), lobby_([this, &server](int socket, size_t calls) {
                  pool_.enqueue([&server, socket, calls] { server.serve(socket, calls); });
              }) {
            server.lobby_ = &lobby_;
        }
        void enqueue(std::function<void()> job) override { pool_.enqueue(std::move(job)); }
        void shutdown() override {
            lobby_.close();
            pool_.shutdown();
        }

    private:
        httplib::ThreadPool pool_;
        Lobby lobby_;
    };

    /// A worker is given each new connection.
    bool process_and_close_socket(socket_t socket) override {
        lobby_->admit(socket, keep_alive_max_count_);
        return true;
    }

    /// Answers the requests that have come, and sends the connection back to the lobby.
    void serve(int socket, size_t calls) {
        using namespace std::chrono;
        TimedStream stream(
            socket,
            duration_cast<milliseconds>(seconds(read_timeout_sec_) + microseconds(read_timeout_usec_)),
            duration_cast<milliseconds>(seconds(write_timeout_sec_) + microseconds(write_timeout_usec_)));
        do {
            stream.startRequest();
            bool closed = false;
            if (!process_request(stream, calls == 1, closed, nullptr) || closed || stream.isLate() ||
                --calls == 0)
                return Lobby::end(socket);
        } while (stream.holdsMore());
        lobby_->admit(socket, calls);
    }

    Lobby* lobby_ = nullptr;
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
