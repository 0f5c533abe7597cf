#pragma once

#include <deque>
#include <memory>

#include "engine/scene/Node.h"
#include "net/ResponseResult.h"

namespace tarno {

/// A request on its way, and what is to happen when it is answered. Each callback runs at most once.
class Request {
public:
    /// Changes the player's state on success, even when the screen has been left meanwhile. So it must
    /// capture what the request named, by value, and never the screen.
    template <class Record>
    Request& apply(std::function<void(Record&)> change) {
        changes_.push_back(typed(std::move(change)));
        return *this;
    }
    Request& apply(std::function<void()> change) {
        return apply<Ref>([change = std::move(change)](Ref&) { change(); });
    }

    /// Shows a success, after `apply`, if the screen that asked is still on stage.
    template <class Record>
    Request& then(std::function<void(Record&)> show) {
        views_.push_back(typed(std::move(show)));
        return *this;
    }
    Request& then(std::function<void()> show) {
        return then<Ref>([show = std::move(show)](Ref&) { show(); });
    }

    /// Takes back, on a refusal, a change that was made ahead of the reply. The rules of `apply` hold.
    Request& undo(std::function<void()> change) {
        undo_ = std::move(change);
        return *this;
    }

    /// Runs on a refusal, if the screen is still on stage. The screen toasts the reason in any case.
    Request& otherwise(std::function<void()> recover) {
        recover_ = std::move(recover);
        return *this;
    }

    /// For a request whose success is told by one of these pushes; its own reply then counts only as a
    /// refusal.
    Request& answeredBy(std::vector<Msg> pushes) {
        pushes_ = std::move(pushes);
        return *this;
    }

    /// False for the stand-in of a request that a busy screen did not send.
    explicit operator bool() const { return id_ != Msg::None; }

private:
    friend class Requests;
    friend class BaseLayer;
    using Handler = std::function<void(Ref&)>;

    template <class Record>
    static Handler typed(std::function<void(Record&)> handler) {
        return [handler = std::move(handler)](Ref& record) {
            if (auto* wanted = dynamic_cast<Record*>(&record)) handler(*wanted);
        };
    }

    bool isAnsweredBy(const ResponseResult& result) const;
    void finish(const ResponseResult& result) const;

    Msg id_ = Msg::None;
    std::vector<Msg> pushes_;
    WeakRef<Node> screen_;
    std::function<void(bool succeeded)> unlock_;
    std::vector<Handler> changes_;
    std::vector<Handler> views_;
    std::function<void()> undo_;
    std::function<void()> recover_;
};

/// Pairs each reply with the oldest request that waits for it. It hears a reply before any screen does.
class Requests {
public:
    static Requests& instance();

    /// The request that was sent last. It stays valid until it is answered, which is never in this frame.
    Request& latest() { return *pending_.back(); }
    size_t pendingCount() const { return pending_.size(); }
    /// Forgets what was sent on a connection that has ended.
    void clear() { pending_.clear(); }

private:
    Requests();
    void noteSent(Msg id);
    void noteReceived(const ResponseResult& result);

    std::deque<std::unique_ptr<Request>> pending_;
    std::vector<Subscription> observers_;
};

}  // namespace tarno
