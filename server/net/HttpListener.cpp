#include "server/net/HttpListener.h"

#include <httplib.h>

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

HttpAnswer answerOnGameThread(const HttpListener::Post& post, const httplib::Request& request) {
    auto promise = std::make_shared<std::promise<HttpAnswer>>();
    auto answer = promise->get_future();
    post([promise, path = request.path, query = Query{{request.params.begin(), request.params.end()}}] {
        dispatcher().call(path, query, [promise](HttpAnswer given) { promise->set_value(std::move(given)); });
    });
    return answer.get();
}

int bindPort(httplib::Server& http, int port) {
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
    return port;
}

}  // namespace

HttpListener::HttpListener(int port, Post post, std::function<void()> onEnded)
    : http_(std::make_unique<httplib::Server>()), port_(bindPort(*http_, port)) {
    const auto serve = [post](const httplib::Request& request, httplib::Response& response) {
        const HttpAnswer answer = answerOnGameThread(post, request);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=UTF-8");
    };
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
