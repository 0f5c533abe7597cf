#pragma once

#include <functional>
#include <string>
#include <vector>

/// HTTP on worker threads. Certificates are verified and URLs are never logged.
namespace engine::http {

struct Request {
    std::string method = "GET";
    std::string url;
    std::string body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    float timeoutSeconds = 15;
};

struct Response {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Why no reply came.
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends a request; `done` runs exactly once, on the main thread, in a later frame.
void send(Request request, std::function<void(const Response&)> done);

/// Sends a request and waits for its end.
Response perform(const Request& request);

}  // namespace engine::http
