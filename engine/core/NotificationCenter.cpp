/*
 * Keeps one dispatch list for each observed name and calls its entries directly from post.
 */
#include "engine/core/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static auto* const center = new NotificationCenter;
    return *center;
}

Subscription NotificationCenter::observe(const std::string& name, Observer observer, const Ref* owner) {
    return observers_[name].add({std::move(observer), owner});
}

void NotificationCenter::post(const std::string& name, Ref* object) {
    // Looking up with find keeps names that nobody observes out of the map.
    const auto found = observers_.find(name);
    if (found == observers_.end()) return;
    // Holds the object until the last observer returns, even if one drops its other references.
    const RefPtr<Ref> held = object;
    found->second.forEach([object](const Entry& entry) {
        if (entry.owner) entry.owner->keepForFrame();
        entry.observer(object);
    });
}

}  // namespace engine
