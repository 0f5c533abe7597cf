/*
 * Sends requests through the engine's HTTP client and reports their course to a handler. `exec`
 * wraps both in a `Task`, which is held by `tasks_` and by the transfer's callback until the reply
 * is dealt with. Aborting only clears the task's `active` flag: the transfer runs on, but the
 * handler is no longer called. A handler hears the start, then any progress, then success or
 * failure, and last the finish.
 */
#include "service/http/impl/DefaultHttpService.h"

#include "engine/core/Log.h"
#include "service/http/BasicHttp.h"
#include "util/Format.h"

namespace tarno {

/// One request under way. It turns inactive when it is aborted or its handler dies.
class DefaultHttpService::Task final : public DispatchEntry, public DataProgressHandler {
public:
    Task(MyHttpRequest* request, MyHttpRequestHandler* handler) : request_(request), handler_(handler) {
        active = handler != nullptr;
    }

    const MyHttpRequest* request() const { return request_; }

    http::Request transfer() const {
        http::Request transfer{request_->method(), request_->url()};
        // A GET or DELETE goes out without a body, whatever `input` holds.
        if (transfer.method == BasicHttpRequest::METHOD_POST ||
            transfer.method == BasicHttpRequest::METHOD_PUT) {
            transfer.body = request_->input();
        }
        for (const NameValuePair& header : request_->headers()) {
            transfer.headers.push_back(header.getName() + ": " + header.getValue());
        }
        return transfer;
    }

    void onDataProgressNotify(int count, int total) override {
        if (active) handler_->onRequestProgress(request_, count, total);
    }

    void onHttpRequestCompleted(const http::Response& reply) {
        // The status and the transfer's own error only: the address may carry a password.
        logging::info(formatText("response code:%d", reply.status));
        if (!reply.succeeded()) logging::info(formatText("  response failed :%s", reply.error));
        const RefPtr<MyHttpResponse> response = request_->getParser()->parse(reply, this);
        // Parsing may call the handler through `onDataProgressNotify`, and the handler may abort
        // there, so the flag is tested only now.
        if (!active) return;
        // A dialog may close itself in its callback and go on working.
        if (const auto* counted = dynamic_cast<const Ref*>(handler_)) counted->keepForFrame();
        if (response->result()) {
            handler_->onRequestSuccess(request_, response);
        } else {
            handler_->onRequestFailed(request_, response);
        }
        // Tested again, because the callback just made may have aborted the request.
        if (active) handler_->onRequestFinish(request_);
    }

private:
    RefPtr<MyHttpRequest> request_;
    MyHttpRequestHandler* handler_;
};

void DefaultHttpService::abort(const MyHttpRequest* request, bool) {
    if (const auto found = tasks_.find(request); found != tasks_.end()) found->second->active = false;
}

void DefaultHttpService::exec(MyHttpRequest* request, MyHttpRequestHandler* handler) {
    const auto task = std::make_shared<Task>(request, handler);
    // Filed, and tied to the handler, before `onRequestStart`, so that the handler can already
    // abort from inside it.
    tasks_[request] = task;
    if (handler) {
        handler->holdRequest(Subscription(task));
        handler->onRequestStart(request);
    }
    http::send(task->transfer(), [this, task](const http::Response& reply) {
        task->onHttpRequestCompleted(reply);
        tasks_.erase(task->request());
    });
}

}  // namespace tarno
