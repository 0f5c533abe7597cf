#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// An entry of a dispatch list. Lists skip it once it is inactive and drop it when it is safe to.
struct DispatchEntry {
    bool active = true;
};

/// Keeps an observer, listener or timer registered; dropping or resetting it detaches that.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<DispatchEntry> entry) : entry_(std::move(entry)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            entry_ = std::move(other.entry_);
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (const auto entry = entry_.lock()) entry->active = false;
        entry_.reset();
    }
    /// Leaves the entry registered for good.
    void keepForever() { entry_.reset(); }
    bool isActive() const {
        const auto entry = entry_.lock();
        return entry && entry->active;
    }

protected:
    std::weak_ptr<DispatchEntry> entry_;
};

/// Values visited in order of adding. During a visit a removed value is skipped and an added one
/// waits for the next visit.
template <class T>
class DispatchList {
public:
    struct Entry : DispatchEntry {
        explicit Entry(T held) : value(std::move(held)) {}
        T value;
    };

    Subscription add(T value) { return Subscription(addEntry(std::move(value))); }

    std::shared_ptr<Entry> addEntry(T value) {
        // Swept only before the storage would grow, so that adding stays cheap.
        if (entries_.size() == entries_.capacity()) sweep();
        return entries_.emplace_back(std::make_shared<Entry>(std::move(value)));
    }

    template <class Visitor>
    void forEachEntry(Visitor&& visit) {
        const Visit guard(*this);
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (entries_[i]->active) visit(*entries_[i]);
        }
    }

    template <class Visitor>
    void forEach(Visitor&& visit) {
        forEachEntry([&](Entry& entry) { visit(entry.value); });
    }

    std::vector<std::shared_ptr<Entry>> activeEntries() {
        sweep();
        auto entries = entries_;
        std::erase_if(entries, [](const auto& entry) { return !entry->active; });
        return entries;
    }

    template <class Predicate>
    void removeIf(Predicate&& matches) {
        forEachEntry([&](Entry& entry) { entry.active = !matches(entry.value); });
    }

    template <class Predicate>
    size_t countIf(Predicate&& matches) const {
        return std::count_if(entries_.begin(), entries_.end(),
                             [&](const auto& entry) { return entry->active && matches(entry->value); });
    }

    size_t size() const {
        return countIf([](const T&) { return true; });
    }
    bool empty() const { return size() == 0; }
    void clear() {
        removeIf([](const T&) { return true; });
    }

private:
    struct Visit {
        explicit Visit(DispatchList& visited) : list(visited) { ++list.visits_; }
        ~Visit() {
            --list.visits_;
            list.sweep();
        }
        DispatchList& list;
    };

    void sweep() {
        if (visits_ > 0) return;
        // Dropping an entry can run destructors that add to this list, so they run last.
        std::vector<std::shared_ptr<Entry>> dropped;
        for (auto& entry : entries_) {
            if (!entry->active) dropped.push_back(std::move(entry));
        }
        if (!dropped.empty()) std::erase(entries_, nullptr);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int visits_ = 0;
};

/// Implementers of a listener interface, without duplicates, called in order of adding.
template <class Listener>
class ListenerList {
public:
    /// Adds the listener until `remove` is called.
    void add(Listener* listener) {
        if (listener && !contains(listener)) listeners_.add(listener).keepForever();
    }
    /// Adds the listener for as long as the result is held.
    Subscription subscribe(Listener* listener) {
        remove(listener);
        return listeners_.add(listener);
    }
    void remove(const Listener* listener) {
        listeners_.removeIf([&](const Listener* other) { return other == listener; });
    }
    bool contains(const Listener* listener) const {
        return listeners_.countIf([&](const Listener* other) { return other == listener; }) > 0;
    }
    size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }
    void clear() { listeners_.clear(); }

    /// Calls one operation on each listener; a reference-counted listener outlives the call.
    template <class Operation, class... Args>
    void notify(Operation operation, const Args&... args) {
        listeners_.forEach([&](Listener* listener) {
            const auto* counted = dynamic_cast<const Ref*>(listener);
            if (counted && counted->referenceCount() > 0) counted->keepForFrame();
            std::invoke(operation, listener, args...);
        });
    }

private:
    DispatchList<Listener*> listeners_;
};

}  // namespace engine
