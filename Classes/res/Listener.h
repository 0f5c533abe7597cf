#pragma once

#include <memory>

#include "Prelude.h"

namespace tarno {

/// The base of a listener that a load may outlive.
class DetachableListener {
public:
    virtual ~DetachableListener() = default;

protected:
    DetachableListener() = default;
    DetachableListener(const DetachableListener&) = delete;
    /// Hears no more of the loads under way, as if it had been destroyed.
    void detachFromLoads() { attachment_ = std::make_shared<bool>(); }

private:
    template <class Listener>
    friend class ListenerRef;
    std::shared_ptr<bool> attachment_ = std::make_shared<bool>();
};

/// Points at a listener for as long as that is alive and attached.
template <class Listener>
class ListenerRef {
public:
    ListenerRef(Listener* listener = nullptr) : listener_(listener) {
        if (listener) attachment_ = listener->attachment_;
    }

    /// Whether there was a listener and it has gone.
    bool isAbandoned() const { return listener_ && attachment_.expired(); }

    /// Calls the listener, if there is one; a reference-counted listener outlives the call.
    template <class Operation, class... Args>
    void notify(Operation operation, Args... args) const {
        if (attachment_.expired()) return;
        const auto* counted = dynamic_cast<const Ref*>(listener_);
        if (counted && counted->referenceCount() > 0) counted->keepForFrame();
        std::invoke(operation, listener_, args...);
    }

private:
    Listener* listener_;
    std::weak_ptr<bool> attachment_;
};

}  // namespace tarno
