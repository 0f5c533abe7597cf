#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "tests/support/Support.h"

namespace support {

/// A web service on a free port of this machine, answering on a thread of its own, for the game's HTTP
/// clients to call. Give it its routes, then `start` it; `stop` it before anything its routes touch is
/// destroyed.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() { stop(); }

    /// Listens, and once it does returns its address, "http://127.0.0.1:PORT".
    std::string start() {
        const int port = routes.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        pumpUntil([&] { return routes.is_running(); });
        return "http://127.0.0.1:" + std::to_string(port);
    }
    /// Waits for the calls it is answering, and stops listening.
    void stop() {
        if (!thread_.joinable()) return;
        routes.stop();
        thread_.join();
    }

    httplib::Server routes;

private:
    std::thread thread_;
};

}  // namespace support
