/*
 * Performs transfers with libcurl on one worker thread and delivers their outcomes on the main
 * thread. send counts a request and queues it; the worker runs perform and puts the response into
 * a list guarded by a mutex; a frame timer takes one response at a time and calls the request's
 * callback. The count of undelivered requests pauses the timer when nothing is awaited. A quitting
 * flag, read by the worker and by the progress callback, cuts the work short when the client ends.
 */
#include "service/transfer/CustomHttpClient.h"

#include <curl/curl.h>

#include <cstdio>

#include "util/MyLog.h"

namespace tarno {
namespace {

// Owns one reference. It is read and written without a lock, so getInstance and destroyInstance
// belong on one thread.
CustomHttpClient* instance = nullptr;

// Collects bodies and header lines alike. The bytes have no closing zero, so the length must be
// given, and returning any other number than was received would end the transfer.
size_t appendTo(char* bytes, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(bytes, size * count);
    return size * count;
}

/// Where a download's blocks go.
struct FileTarget {
    std::FILE* file;
    const CustomHttpRequest* request;
};

size_t writeToFile(char* bytes, size_t size, size_t count, void* target) {
    const auto& download = *static_cast<FileTarget*>(target);
    // Anything but the whole block makes the library stop.
    if (download.request->isCancelled()) return 0;
    // fwrite counts items, while the library expects bytes. A full disk gives a smaller number,
    // which fails the transfer instead of leaving a gap in the file.
    return std::fwrite(bytes, size, count, download.file) * size;
}

struct ProgressTarget {
    CustomHttpRequest* request;
    const std::atomic<bool>* quitting;
};

// Runs on the worker thread, also while no data flows, so a stalled transfer notices the quitting
// flag too. Any result but 0 aborts the transfer. The totals are 0 as long as they are unknown.
int reportProgress(void* target, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                   curl_off_t uploaded) {
    const auto& progress = *static_cast<ProgressTarget*>(target);
    if (*progress.quitting) return 1;
    CustomHttpRequest* request = progress.request;
    // A cancelled request only falls silent here; what stops a cancelled download is writeToFile.
    if (CustomHttpProgressDelegate* receiver = request->getProgressReceiver();
        receiver && !request->isCancelled()) {
        receiver->progressCallback(request, static_cast<double>(downloadTotal),
                                   static_cast<double>(downloaded), static_cast<double>(uploadTotal),
                                   static_cast<double>(uploaded));
    }
    return 0;
}

}  // namespace

/// One transfer of the library and its lists, freed together.
class CURLRaii {
public:
    CURLRaii() : curl_(curl_easy_init()) {}
    ~CURLRaii() {
        // The handle goes first, since it may still refer to the header list and the form. Both of
        // those may be null here.
        if (curl_) curl_easy_cleanup(curl_);
        curl_slist_free_all(headers_);
        curl_mime_free(form_);
    }
    // A copy would free the same handle and lists a second time.
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    // curl_easy_setopt takes variadic arguments and cannot convert them, so T must be exactly what
    // the option reads. Numbers therefore need 1L or a cast to long; a plain int could be misread
    // where long is wider.
    template <class T>
    bool set(CURLoption option, T value) {
        return curl_easy_setopt(curl_, option, value) == CURLE_OK;
    }

    /// Sets what every kind of transfer shares; false when the library refuses any of it.
    bool init(const CustomHttpRequest& request, curl_write_callback bodyWriter, void* bodyTarget,
              curl_write_callback headerWriter, void* headerTarget) {
        if (!curl_) return false;
        // An empty buffer means that there is no message yet; perform and errorText both test its
        // first character.
        errors_[0] = '\0';
        for (const std::string& line : request.getHeaderLines())
            headers_ = curl_slist_append(headers_, line.c_str());
        // Stops at the first option refused. The 60 seconds in total include the 30 for connecting
        // and bind downloads too. Signals are turned off because timeouts must not raise them in a
        // program with several threads.
        return set(CURLOPT_ERRORBUFFER, errors_) &&
               set(CURLOPT_TIMEOUT, static_cast<long>(CustomHttpClient::totalTimeout)) &&
               set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(CustomHttpClient::connectTimeout)) &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_NOPROXY, "localhost,127.0.0.1") &&
               (!headers_ || set(CURLOPT_HTTPHEADER, headers_)) &&
               set(CURLOPT_URL, request.getAddress().c_str()) && set(CURLOPT_WRITEFUNCTION, bodyWriter) &&
               set(CURLOPT_WRITEDATA, bodyTarget) && set(CURLOPT_HEADERFUNCTION, headerWriter) &&
               set(CURLOPT_HEADERDATA, headerTarget);
    }

    /// Posts every file as a part of one form.
    bool attach(const CustomHttpRequest::FileFields& files) {
        // Kept in a member because the library reads the form during perform; the destructor also
        // frees one left half built by a failure below.
        form_ = curl_mime_init(curl_);
        for (const auto& [field, path] : files) {
            curl_mimepart* part = curl_mime_addpart(form_);
            if (curl_mime_name(part, field.c_str()) != CURLE_OK ||
                curl_mime_filedata(part, path.c_str()) != CURLE_OK) {
                return false;
            }
        }
        return set(CURLOPT_MIMEPOST, form_);
    }

    /// True when the transfer completed with the status 200, which goes into `code` in any case.
    bool perform(int* code) {
        const CURLcode outcome = curl_easy_perform(curl_);
        long status = 0;
        // Stays 0 when no answer came, for example when the connection failed.
        curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        *code = static_cast<int>(status);
        // The library does not fill the buffer for every error, so the general text for the code
        // steps in.
        if (outcome != CURLE_OK && errors_[0] == '\0')
            std::snprintf(errors_, sizeof errors_, "%s", curl_easy_strerror(outcome));
        // Strictly 200: a 204, or a 302 that was not followed, counts as a failure.
        return outcome == CURLE_OK && status == 200;
    }

    std::string errorText(int status) const {
        // A completed transfer with status 404 leaves the buffer empty and gives "the server
        // answered 404".
        if (errors_[0] != '\0') return errors_;
        return "the server answered " + std::to_string(status);
    }

private:
    CURL* curl_;
    curl_slist* headers_ = nullptr;
    curl_mime* form_ = nullptr;
    char errors_[CURL_ERROR_SIZE];
};

CustomHttpClient* CustomHttpClient::getInstance() {
    if (!instance) instance = new CustomHttpClient();
    return instance;
}

void CustomHttpClient::destroyInstance() {
    if (instance) std::exchange(instance, nullptr)->release();
}

CustomHttpClient::CustomHttpClient()
    : dispatcher_(engine::Scheduler::instance().everyFrame(
          [this](float seconds) { dispatchResponseCallbacks(seconds); })) {
    // Nothing is awaited yet; send starts the timer.
    dispatcher_.setPaused(true);
}

CustomHttpClient::~CustomHttpClient() {
    // The order matters. The flag makes the running transfer abort and the queued ones skip
    // perform, so that ending the worker does not wait for them all. The worker must end while the
    // list and its mutex still exist. Responses not yet delivered are dropped without a callback.
    quitting_ = true;
    worker_.reset();
    dispatcher_.reset();
}

void CustomHttpClient::send(CustomHttpRequest* request) {
    // A single thread is what makes the requests run one after the other.
    if (!worker_) worker_ = std::make_unique<engine::Worker>(1);
    if (!request) return;
    ++undelivered_;
    dispatcher_.setPaused(false);
    worker_->run([this, request = RefPtr<CustomHttpRequest>(request)]() mutable {
        auto response = makeRef<CustomHttpResponse>(request);
        // The job gives up its own hold, leaving the response as the holder. Otherwise the main
        // thread could finish with the request first, and the request and its receiver would be
        // destroyed on the worker thread.
        request = nullptr;
        if (!quitting_) perform(*response->getRequest(), *response);
        // Locked only after the transfer, so the main thread never waits for the network.
        const std::lock_guard lock(responsesMutex_);
        responses_.push_back(std::move(response));
    });
}

void CustomHttpClient::dispatchResponseCallbacks(float) {
    RefPtr<CustomHttpResponse> response;
    {
        // The lock ends with this block, so the worker can store further responses while the
        // callback runs.
        const std::lock_guard lock(responsesMutex_);
        if (!responses_.empty()) {
            response = std::move(responses_.front());
            responses_.pop_front();
        }
    }
    if (response) {
        // Lowered before the callback, which may call send. With one request left the count goes
        // from 1 to 0, the new request makes it 1 again, and the test below keeps the timer
        // running.
        --undelivered_;
        const RefPtr<CustomHttpRequest> request = response->getRequest();
        if (request->getOnDone()) request->getOnDone()(this, response);
    }
    if (undelivered_ == 0) dispatcher_.setPaused(true);
}

void CustomHttpClient::perform(CustomHttpRequest& request, CustomHttpResponse& response) const {
    const int kind = request.getKind();
    // None, the default of a new request, is refused here, so the default case of the switch below
    // can only be a download.
    if (kind < CustomHttpRequest::Get || kind >= CustomHttpRequest::None) {
        response.setErrorText("no such kind of request");
        return;
    }
    std::string body, header;
    // The download's destination while it is written; closed when the transfer ends.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> openFile(
        kind == CustomHttpRequest::Download ? std::fopen(request.getDestination().c_str(), "wb") : nullptr,
        &std::fclose);
    // Opening has already emptied an existing file, and a failed transfer leaves what it wrote, so
    // the file counts only when the response succeeded.
    if (kind == CustomHttpRequest::Download && !openFile) {
        response.setErrorText("cannot write " + request.getDestination());
        return;
    }
    FileTarget download{openFile.get(), &request};
    ProgressTarget progress{&request, &quitting_};
    // Declared after the texts, the file and both targets, so it is destroyed before them and the
    // library's pointers to them stay valid.
    CURLRaii transfer;
    bool ready = kind == CustomHttpRequest::Download
                     ? transfer.init(request, writeToFile, &download, appendTo, &header)
                     : transfer.init(request, appendTo, &body, appendTo, &header);
    switch (kind) {
        case CustomHttpRequest::Get: ready = ready && transfer.set(CURLOPT_FOLLOWLOCATION, 1L); break;
        case CustomHttpRequest::Post:
            // Redirects are not followed for a post, a put or an upload. The size is given so that
            // the body may contain zero characters. The library does not copy the body, which the
            // request keeps alive and must not change meanwhile.
            ready = ready && transfer.set(CURLOPT_POST, 1L) &&
                    transfer.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getBody().size())) &&
                    transfer.set(CURLOPT_POSTFIELDS, request.getBody().data());
            break;
        case CustomHttpRequest::Put:
            // The body options alone would make this a post; this replaces only the method's name.
            ready = ready && transfer.set(CURLOPT_CUSTOMREQUEST, "PUT") &&
                    transfer.set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getBody().size())) &&
                    transfer.set(CURLOPT_POSTFIELDS, request.getBody().data());
            break;
        case CustomHttpRequest::Delete:
            ready = ready && transfer.set(CURLOPT_CUSTOMREQUEST, "DELETE") &&
                    transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
            break;
        case CustomHttpRequest::Upload: ready = ready && transfer.attach(request.getUploadFiles()); break;
        default: ready = ready && transfer.set(CURLOPT_FOLLOWLOCATION, 1L);
    }
    // Every kind hears its progress, so that the end of the client can stop any of them.
    ready = ready && transfer.set(CURLOPT_NOPROGRESS, 0L) &&
            transfer.set(CURLOPT_XFERINFOFUNCTION, reportProgress) &&
            transfer.set(CURLOPT_XFERINFODATA, &progress);
    if (!ready) {
        response.setErrorText("the transfer cannot be set up");
        return;
    }
    int status = 0;
    response.setSucceeded(transfer.perform(&status));
    response.setStatus(status);
    // The body is kept for a failure too, so the page sent with a status 500 can still be read.
    response.setReplyBody(std::move(body));
    response.setReplyHeader(std::move(header));
    if (!response.getSucceeded()) response.setErrorText(transfer.errorText(status));
}

}  // namespace tarno
