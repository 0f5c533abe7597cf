/*
 * Pairs replies with the requests that wait for them, driven by two notices that the singleton
 * observes. The notice of a sent message appends a request that holds only its id, and the caller
 * then adds callbacks through `latest`. The broadcast of a result takes out the first pending
 * request that it answers and finishes it.
 */
#include "kit/Requests.h"

#include <algorithm>

#include "data/Text.h"
#include "engine/core/NotificationCenter.h"
#include "net/SocketConnect.h"
#include "util/Constants.h"
#include "util/Format.h"

namespace tarno {
namespace {

// A server that leaves some requests unanswered must not make the list grow for ever.
constexpr size_t kMostPending = 512;

/// Refuses, on the next frame, a request that was dropped for want of a connection.
void refuseUnsent(Msg id) {
    postToMainThread([id] {
        ResponseResult* refusal = ResponseResult::create();
        refusal->setAction(id);
        refusal->setErrorMsg(textOf(Text::ConnectFailed));
        NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, refusal);
    });
}

}  // namespace

bool Request::isAnsweredBy(const ResponseResult& result) const {
    // With pushes set, the request's own reply matches only when it has no record, as a refusal.
    if (result.getAction() == id_) return pushes_.empty() || !result.getResult();
    return std::find(pushes_.begin(), pushes_.end(), result.getAction()) != pushes_.end();
}

void Request::finish(const ResponseResult& result) const {
    Ref* const record = result.getResult();
    const RefPtr<Node> screen = screen_.get();
    if (screen && unlock_) unlock_(record != nullptr);
    // Asked anew before each view, since an earlier callback may have taken the screen off stage.
    const auto isOnStage = [&] { return screen && screen->isRunning(); };
    if (!record) {
        if (undo_) undo_();
        if (recover_ && isOnStage()) recover_();
        return;
    }
    for (const Handler& change : changes_) change(*record);
    for (const Handler& show : views_) {
        if (isOnStage()) show(*record);
    }
}

Requests& Requests::instance() {
    static auto* const requests = new Requests;
    return *requests;
}

Requests::Requests() {
    NotificationCenter& center = NotificationCenter::instance();
    observers_.push_back(center.observe(SocketConnect::kRequestNotice, [this](Ref* message) {
        noteSent(static_cast<Msg>(static_cast<SmartMessageData*>(message)->getAction()));
    }));
    observers_.push_back(center.observe(AppConstant::SOCKET_BROCAST_ACTION, [this](Ref* result) {
        noteReceived(*static_cast<ResponseResult*>(result));
    }));
}

void Requests::noteSent(Msg id) {
    if (pending_.size() >= kMostPending) pending_.pop_front();
    pending_.emplace_back(std::make_unique<Request>())->id_ = id;
    // The request is queued before the refusal is posted, and the refusal waits a frame, so its
    // callbacks can be attached by then.
    if (!SocketConnect::hasSession()) refuseUnsent(id);
}

void Requests::noteReceived(const ResponseResult& result) {
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const auto& request) { return request->isAnsweredBy(result); });
    if (found == pending_.end()) return;
    // Taken out of the queue before it finishes: a callback may send another request, and that
    // changes the deque and invalidates `found`.
    const std::unique_ptr<Request> request = std::move(*found);
    pending_.erase(found);
    request->finish(result);
}

}  // namespace tarno
