#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The base of every reference-counted object; it starts with one reference, its maker's.
class Ref {
public:
    Ref();
    Ref(const Ref&);
    // A copy has references of its own, so assigning leaves the count alone.
    Ref& operator=(const Ref&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Ref();

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }
    /// Gives one reference to the calling thread's pool, which the main thread drains after each frame.
    void autorelease() const;
    /// Lets the object live to the end of the frame, whoever drops it meanwhile.
    void keepForFrame() const {
        retain();
        autorelease();
    }
    int referenceCount() const { return references_.load(std::memory_order_relaxed); }

    /// How many objects exist in the process.
    static int liveCount();

private:
    template <class T>
    friend class WeakRef;
    std::weak_ptr<void> lifeToken() const;

    mutable std::atomic<int> references_{1};
    mutable std::shared_ptr<void> lifeToken_;
};

/// Releases what the calling thread has autoreleased.
void drainAutoreleasePool();

/// Holds one reference to an object. It converts to and from a plain pointer, which borrows.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), base_(object) {
        if (base_) base_->retain();
    }
    RefPtr(const RefPtr& other) : object_(other.object_), base_(other.base_) {
        if (base_) base_->retain();
    }
    RefPtr(RefPtr&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), base_(std::exchange(other.base_, nullptr)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (base_) base_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        std::swap(base_, other.base_);
        return *this;
    }

    T* get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
    // Kept apart so that a class can hold a RefPtr to a type that it has only declared.
    const Ref* base_ = nullptr;
};

template <class T>
using RefVector = std::vector<RefPtr<T>>;

/// Points at an object without keeping it alive, and reads null once it is gone. Main thread only.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object) {
        if (object) token_ = static_cast<const Ref*>(object)->lifeToken();
    }

    T* get() const { return token_.expired() ? nullptr : object_; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> token_;
};

/// Builds an object, runs its `init` if it has one, and returns it held; null when `init` fails.
/// Unlike `createRef` it uses no pool, so any thread may call it.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    RefPtr<T> object = new T(std::forward<Args>(args)...);
    object->release();
    if constexpr (requires { object->init(); }) {
        if (!object->init()) return nullptr;
    }
    return object;
}

/// As `makeRef`, but the object is autoreleased: it lives to the end of the frame unless it is held.
template <class T, class... Args>
T* createRef(Args&&... args) {
    const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
    if (object) object->keepForFrame();
    return object;
}

}  // namespace engine

/// Gives a class a static `create` that takes its constructor's arguments.
#define CREATABLE(Class)                                                \
public:                                                                 \
    template <class... Args>                                            \
    static Class* create(Args&&... args) {                              \
        return ::engine::createRef<Class>(std::forward<Args>(args)...); \
    }                                                                   \
    static_assert(true)
