#include "server/net/HttpListener.h"

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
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
/// A request takes a worker only once it is whole, so slow and idle clients hold none.
constexpr size_t kWorkers = 64;
/// Longer than any head that the library takes, which refuses it once it is handed on.
constexpr size_t kLongestHead = 64 << 10;
constexpr std::string_view kLateAnswer =
    "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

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

/// Whether the bytes that have come hold a request whole, head and body, or as much of one as a worker needs:
/// a head too long or a body too large goes on to be refused, and a body of unknown length or one that waits
/// for the word to go on is read there.
bool isReady(std::string_view received) {
    size_t headEnd = received.find("\r\n\r\n");
    if (headEnd != received.npos) {
        headEnd += 4;
    } else if (headEnd = received.find("\n\n"); headEnd != received.npos) {
        headEnd += 2;
    } else {
        return received.size() > kLongestHead;
    }
    std::optional<size_t> length;
    for (size_t start = received.find('\n') + 1; start < headEnd;) {
        const size_t end = received.find('\n', start);
        const std::string_view line = received.substr(start, end - start);
        start = end + 1;
        const size_t colon = line.find(':');
        const auto isNamed = [&](std::string_view name) {
            return colon == name.size() &&
                   std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) ==
                              std::tolower(static_cast<unsigned char>(b));
                   });
        };
        // A body of unknown length, or one that the client sends only once it is told to go on.
        if (isNamed("transfer-encoding") || isNamed("expect")) return true;
        if (!isNamed("content-length")) continue;
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.remove_suffix(1);
        size_t number = 0;
        const auto [rest, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (fault != std::errc() || rest != value.data() + value.size() || number > kLargestBody) return true;
        length = number;
    }
    return received.size() >= headEnd + length.value_or(0);
}

/// A connection whose reads fail once the request that they read is past its time.
class TimedStream final : public httplib::Stream {
public:
    /// `received` is what has come of the first request, whose time is up at `deadline`.
    TimedStream(int socket, milliseconds readTimeout, milliseconds writeTimeout, std::string received,
                Clock::time_point deadline)
        : socket_(socket),
          readTimeout_(readTimeout),
          writeTimeout_(writeTimeout),
          deadline_(deadline),
          buffer_(std::move(received)) {}

    /// The time of the next request starts.
    void startRequest() { deadline_ = Clock::now() + kWholeRequest; }
    /// What has been read of the next request already.
    std::string_view rest() const { return std::string_view(buffer_).substr(begin_); }

    /// Whether a request ran out of time; the connection then ends.
    bool isLate() const { return late_; }

    bool is_readable() const override {
        return begin_ < buffer_.size() || await(socket_, POLLIN, readWait());
    }
    bool is_writable() const override { return await(socket_, POLLOUT, writeTimeout_); }

    ssize_t read(char* into, size_t size) override {
        if (begin_ == buffer_.size()) {
            const bool readable = await(socket_, POLLIN, readWait());
            late_ = Clock::now() >= deadline_;
            if (!readable || late_) return -1;
            char chunk[4096];
            ssize_t got = 0;
            do {
                got = ::recv(socket_, chunk, sizeof chunk, 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            begin_ = 0;
            buffer_.assign(chunk, static_cast<size_t>(got));
        }
        const size_t taken = std::min(size, buffer_.size() - begin_);
        std::memcpy(into, buffer_.data() + begin_, taken);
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
    Clock::time_point deadline_;
    std::string buffer_;
    size_t begin_ = 0;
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

/// Holds the connections whose next request has not come whole, so that neither an idle client nor a slow one
/// holds a worker. Closes those that wait longer than `kIdleSeconds` for a request to begin, and answers 400
/// to those whose request has not come whole within `kWholeRequest` of its first byte.
class Lobby {
public:
    /// `onRequest` is given a connection, what has come of its request, which is ready for a worker, how many
    /// requests it may still make, and when the time of the request is up.
    using OnRequest =
        std::function<void(int socket, std::string received, size_t calls, Clock::time_point deadline)>;

    explicit Lobby(OnRequest onRequest)
        : onRequest_(std::move(onRequest)), wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (wake_ < 0) throw std::runtime_error("cannot open the HTTP port");
        thread_ = std::thread([this] { run(); });
    }
    ~Lobby() {
        close();
        ::close(wake_);
    }

    /// `received` is what has come already of the next request.
    void admit(int socket, size_t calls, std::string received = {}) {
        {
            const std::lock_guard lock(mutex_);
            if (!closed_) {
                const bool hasBegun = !received.empty();
                arriving_.push_back(
                    {socket, calls, std::move(received),
                     Clock::now() + (hasBegun ? kWholeRequest : std::chrono::seconds(kIdleSeconds)),
                     hasBegun});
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
        std::string received;
        /// When it is closed, or answered 400 once its request has begun.
        Clock::time_point leaves;
        bool hasBegun;
    };

    void wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
    }

    /// Takes what has come; gives whether the guest stays in the lobby.
    bool receive(Guest& guest) {
        char chunk[4096];
        ssize_t got = 0;
        do {
            got = ::recv(guest.socket, chunk, sizeof chunk, MSG_DONTWAIT);
        } while (got < 0 && errno == EINTR);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got <= 0) {
            end(guest.socket);
            return false;
        }
        if (!std::exchange(guest.hasBegun, true)) guest.leaves = Clock::now() + kWholeRequest;
        guest.received.append(chunk, static_cast<size_t>(got));
        if (!isReady(guest.received)) return true;
        onRequest_(guest.socket, std::move(guest.received), guest.calls, guest.leaves);
        return false;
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
            const size_t polled = guests.size();
            if (waiting[0].revents != 0) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(wake_, &count, sizeof count);
                const std::lock_guard lock(mutex_);
                std::move(arriving_.begin(), arriving_.end(), std::back_inserter(guests));
                arriving_.clear();
                if (closed_) break;
            }
            const auto now = Clock::now();
            std::vector<Guest> staying;
            for (size_t index = 0; index < guests.size(); ++index) {
                Guest& guest = guests[index];
                // Those that have just arrived were not polled.
                if (index < polled && waiting[index + 1].revents != 0 && !receive(guest)) {
                    continue;
                } else if (now < guest.leaves) {
                    staying.push_back(std::move(guest));
                } else {
                    if (guest.hasBegun) {
                        [[maybe_unused]] const ssize_t sent =
                            ::send(guest.socket, kLateAnswer.data(), kLateAnswer.size(),
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
                    }
                    end(guest.socket);
                }
            }
            guests = std::move(staying);
        }
        for (const Guest& guest : guests) end(guest.socket);
    }

    OnRequest onRequest_;
    int wake_;
    std::mutex mutex_;
    std::vector<Guest> arriving_;
    bool closed_ = false;
    std::thread thread_;
};

}  // namespace

/// The library's server, with two changes. A connection waits in a lobby until its next request has come
/// whole, and takes a worker only while it is answered, so idle and slow clients hold none. And each request
/// has `kWholeRequest` to arrive, so that a client that sends a byte now and then cannot stay for ever.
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
            : pool_(kWorkers),
              lobby_([this, &server](int socket, std::string received, size_t calls,
                                     Clock::time_point deadline) {
                  pool_.enqueue([&server, socket, received = std::move(received), calls, deadline]() mutable {
                      server.serve(socket, std::move(received), calls, deadline);
                  });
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

    /// Answers the requests that have come whole, and sends the connection back to the lobby with what has
    /// come of the next.
    void serve(int socket, std::string received, size_t calls, Clock::time_point deadline) {
        using namespace std::chrono;
        TimedStream stream(
            socket,
            duration_cast<milliseconds>(seconds(read_timeout_sec_) + microseconds(read_timeout_usec_)),
            duration_cast<milliseconds>(seconds(write_timeout_sec_) + microseconds(write_timeout_usec_)),
            std::move(received), deadline);
        for (;;) {
            bool closed = false;
            if (!process_request(stream, calls == 1, closed, nullptr) || closed || stream.isLate() ||
                --calls == 0)
                return Lobby::end(socket);
            if (!isReady(stream.rest())) break;
            stream.startRequest();
        }
        lobby_->admit(socket, calls, std::string(stream.rest()));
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
