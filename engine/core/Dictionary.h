#pragma once

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Held objects by key, iterated in the order of insertion; a replaced key moves to the end.
template <class Key, class T>
class Dictionary {
public:
    using Entry = std::pair<Key, RefPtr<T>>;

    Dictionary() = default;
    Dictionary(const Dictionary& other) {
        for (const Entry& entry : other) set(entry.first, entry.second);
    }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    void set(const Key& key, RefPtr<T> value) {
        const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
        const auto [slot, added] = index_.try_emplace(entry->first, entry);
        if (!added) entries_.erase(std::exchange(slot->second, entry));
    }

    /// The object under a key, or null.
    T* get(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second->second.get();
    }

    bool erase(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const auto entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const Entry& entry : entries_) result.push_back(entry.first);
        return result;
    }

    RefVector<T> values() const {
        RefVector<T> result;
        for (const Entry& entry : entries_) result.push_back(entry.second);
        return result;
    }

    bool contains(const Key& key) const { return index_.contains(key); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
