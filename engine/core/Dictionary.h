#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// The storage behind `Dictionary`, compiled once for int keys and once for text keys, whatever is held.
template <class Key>
class OrderedRefs {
public:
    using Entries = std::list<std::pair<Key, RefPtr<Ref>>>;

    OrderedRefs();
    OrderedRefs(const OrderedRefs& other);
    OrderedRefs(OrderedRefs&& other) noexcept;
    OrderedRefs& operator=(OrderedRefs other) noexcept;
    ~OrderedRefs();

    bool erase(const Key& key);
    void clear();
    std::vector<Key> keys() const;
    bool contains(const Key& key) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

protected:
    void store(const Key& key, RefPtr<Ref> value);
    Ref* find(const Key& key) const;
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator> index_;
};

/// Held objects by key, iterated in the order of insertion; a replaced key moves to the end.
template <class Key, class T>
class Dictionary : public OrderedRefs<Key> {
public:
    struct Entry {
        const Key& first;
        RefPtr<T> second;
        const Entry* operator->() const { return this; }
    };

    /// Makes each entry as it is asked for.
    struct Iterator {
        using iterator_category = std::input_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry;
        using reference = Entry;

        Entry operator*() const { return {place->first, static_cast<T*>(place->second.get())}; }
        Entry operator->() const { return **this; }
        Iterator& operator++() { return ++place, *this; }
        bool operator==(const Iterator&) const = default;

        typename OrderedRefs<Key>::Entries::const_iterator place;
    };

    void set(const Key& key, const RefPtr<T>& value) { this->store(key, value.get()); }
    /// The object under a key, or null.
    T* get(const Key& key) const { return static_cast<T*>(this->find(key)); }

    RefVector<T> values() const {
        RefVector<T> result;
        for (const Entry& entry : *this) result.push_back(entry.second);
        return result;
    }

    Iterator begin() const { return {this->entries().begin()}; }
    Iterator end() const { return {this->entries().end()}; }
};

}  // namespace engine
