#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

#include "Prelude.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Worker.h"

namespace tarno {

class CustomHttpClient;
class CustomHttpRequest;
class CustomHttpResponse;

/// Hears how a transfer advances. It is called on the transfer's thread, so it should only store numbers.
class CustomHttpProgressDelegate {
public:
    virtual void progressCallback(CustomHttpRequest*, double /*downloadTotal*/, double /*downloaded*/,
                                  double /*uploadTotal*/, double /*uploaded*/) {}

protected:
    ~CustomHttpProgressDelegate() = default;
};

/// One transfer: a plain request, a multipart upload of files or a download into a file.
class CustomHttpRequest : public Ref {
    CREATABLE(CustomHttpRequest);

public:
    enum Kind : int { Get, Post, Put, Delete, Upload, Download, None };
    using FileFields = std::map<std::string, std::string>;
    using Callback = std::function<void(CustomHttpClient*, CustomHttpResponse*)>;

    PROPERTY(int, Kind, None);
    PROPERTY(std::string, Address);
    /// Of a post or a put.
    PROPERTY(std::string, Body);
    PROPERTY(std::string, Label);
    /// The file that a download writes.
    PROPERTY(std::string, Destination);
    /// Each a whole line, as "Name: value".
    PROPERTY(std::vector<std::string>, HeaderLines);
    /// Of an upload: the form field's name and the file's path.
    PROPERTY(FileFields, UploadFiles);
    /// Not held; it must outlive the transfer.
    PROPERTY(CustomHttpProgressDelegate*, ProgressReceiver, nullptr);

    /// The receiver is held until the request ends; `onDone` runs on the main thread.
    template <class Receiver>
    void setResponseCallback(Receiver* receiver,
                             void (Receiver::*onDone)(CustomHttpClient*, CustomHttpResponse*)) {
        receiver_ = receiver;
        onDone_ = [receiver, onDone](CustomHttpClient* client, CustomHttpResponse* response) {
            (receiver->*onDone)(client, response);
        };
    }
    const Callback& getOnDone() const { return onDone_; }
    Ref* getReceiver() const { return receiver_; }

    /// Stops a download at its next block; it then fails. Any thread may call it.
    void setCancelled(bool cancelled) { cancelled_ = cancelled; }
    bool isCancelled() const { return cancelled_; }

private:
    RefPtr<Ref> receiver_;
    Callback onDone_;
    std::atomic<bool> cancelled_ = false;
};

/// What came of a transfer; it succeeded when it completed with the status 200.
class CustomHttpResponse : public Ref {
    CREATABLE(CustomHttpResponse);
    PROPERTY(RefPtr<CustomHttpRequest>, Request);
    PROPERTY(bool, Succeeded, false);
    /// Empty for a download, whose body went into its file.
    PROPERTY(std::string, ReplyBody);
    PROPERTY(std::string, ReplyHeader);
    PROPERTY(int, Status, 0);
    PROPERTY(std::string, ErrorText);

public:
    explicit CustomHttpResponse(CustomHttpRequest* request) : mRequest(request) {}
};

/// Performs requests one after the other on a thread of its own, and hands their responses to the main
/// thread, one each frame, in the order in which they ended.
class CustomHttpClient : public Ref {
public:
    static constexpr int connectTimeout = 30;
    static constexpr int totalTimeout = 60;

    static CustomHttpClient* getInstance();
    /// Drops the requests not yet begun, stops the one under way and waits for it.
    static void destroyInstance();

    /// Call it on the main thread. A null request is ignored.
    void send(CustomHttpRequest* request);
    void dispatchResponseCallbacks(float);

    ~CustomHttpClient() override;

private:
    CustomHttpClient();
    void perform(CustomHttpRequest& request, CustomHttpResponse& response) const;

    /// Touched on the main thread only.
    int undelivered_ = 0;
    Timer dispatcher_;
    std::mutex responsesMutex_;
    std::deque<RefPtr<CustomHttpResponse>> responses_;
    std::atomic<bool> quitting_ = false;
    /// Last, so that it ends first.
    std::unique_ptr<engine::Worker> worker_;
};

}  // namespace tarno
