/*
 * Runs HTTP requests through libcurl. The asynchronous path queues a request on a worker, which
 * calls the same blocking function that is open to direct callers, then posts the response to the
 * main thread. A shared flag, raised when the worker's owner is destroyed, makes running transfers
 * stop from their progress callback.
 */
#include "engine/core/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>

#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"

namespace engine::http {
namespace {

constexpr size_t kLargestBody = 16 << 20;
constexpr int kThreads = 2;
constexpr long kMostRedirects = 5;

std::atomic<bool> exiting{false};

/// The worker, which abandons its transfers when the process ends.
struct Transfers {
    Transfers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    // A destructor's body runs before its members are destroyed, so the flag is already up when
    // the worker's own destruction begins.
    ~Transfers() { exiting = true; }
    Worker worker{kThreads};
};

size_t append(char* bytes, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl end the transfer with a write error, so a body
    // over 16 MiB fails as a whole and is not cut short.
    if (body.size() + size * count > kLargestBody) return 0;
    body.append(bytes, size * count);
    return size * count;
}

int abortOnExit(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Any value but 0 tells curl to abort. The callback is called only because perform turns
    // CURLOPT_NOPROGRESS off.
    return exiting ? 1 : 0;
}

}  // namespace

Response perform(const Request& request) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* const curl = handle.get();
    if (!curl) return {0, "", "cannot start a transfer"};
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());

    Response response;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Keeps curl from using signals for its timeouts, which would be unsafe with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortOnExit);
    if (request.method != "GET" && request.method != "POST") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    // The post fields alone would make a POST; for PUT the custom method set above replaces the
    // verb. Other methods send no body.
    if (request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // Curl does not copy these bytes, so the request must stay unchanged until the transfer
        // ends. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }

    const CURLcode outcome = curl_easy_perform(curl);
    // Curl only borrows the header list, so it is freed after the transfer and before either
    // return.
    curl_slist_free_all(headers);
    // A status such as 404 is still CURLE_OK and goes on below; a failed transfer drops the part
    // of the body already received.
    if (outcome != CURLE_OK) return {0, "", curl_easy_strerror(outcome)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

void send(Request request, std::function<void(const Response&)> done) {
    static Transfers transfers;
    // `done` is moved along, so that what it holds is dropped on the main thread.
    transfers.worker.run([request = std::move(request), done = std::move(done)]() mutable {
        // The capture is evaluated on the worker, so the transfer blocks there and only the
        // finished response travels on.
        postToMainThread([response = perform(request), done = std::move(done)] { done(response); });
    });
}

}  // namespace engine::http
