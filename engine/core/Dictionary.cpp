/*
 * Keeps counted references by key in the order they were stored. A list holds the entries, and an
 * index leads from each key to its place in the list, so both must change together.
 */
#include "engine/core/Dictionary.h"

namespace engine {

template <class Key>
OrderedRefs<Key>::OrderedRefs() = default;

template <class Key>
OrderedRefs<Key>::OrderedRefs(const OrderedRefs& other) {
    // Storing each entry anew makes the index point into this list; a copied index would point
    // into the other one.
    for (const auto& entry : other.entries_) store(entry.first, entry.second);
}

template <class Key>
OrderedRefs<Key>::OrderedRefs(OrderedRefs&& other) noexcept = default;

// The argument is already a copy or a moved value, so swapping is enough, and the old entries go
// away with it.
template <class Key>
OrderedRefs<Key>& OrderedRefs<Key>::operator=(OrderedRefs other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
    return *this;
}

template <class Key>
OrderedRefs<Key>::~OrderedRefs() = default;

template <class Key>
void OrderedRefs<Key>::store(const Key& key, RefPtr<Ref> value) {
    const auto entry = entries_.emplace(entries_.end(), key, std::move(value));
    const auto [slot, added] = index_.try_emplace(entry->first, entry);
    // A key stored again moves to the end: after a, b, a the order is b, a. The index is pointed
    // at the new entry before the old one is erased.
    if (!added) entries_.erase(std::exchange(slot->second, entry));
}

template <class Key>
Ref* OrderedRefs<Key>::find(const Key& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second->second.get();
}

template <class Key>
bool OrderedRefs<Key>::erase(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    const auto entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return true;
}

template <class Key>
void OrderedRefs<Key>::clear() {
    index_.clear();
    entries_.clear();
}

template <class Key>
std::vector<Key> OrderedRefs<Key>::keys() const {
    std::vector<Key> result;
    for (const auto& entry : entries_) result.push_back(entry.first);
    return result;
}

template <class Key>
bool OrderedRefs<Key>::contains(const Key& key) const {
    return index_.contains(key);
}

// The templates are defined in this source, so a further key type needs its own line here to link.
template class OrderedRefs<int>;
template class OrderedRefs<std::string>;

}  // namespace engine
