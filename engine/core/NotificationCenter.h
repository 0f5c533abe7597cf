#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Subscription.h"

namespace engine {

/// Delivers named notifications at once, to their observers in order of adding. Main thread only.
class NotificationCenter {
public:
    using Observer = std::function<void(Ref*)>;

    static NotificationCenter& instance();

    /// The owner, if given, lives to the end of each frame in which the observer is called.
    Subscription observe(const std::string& name, Observer observer, const Ref* owner = nullptr);
    void post(const std::string& name, Ref* object = nullptr);

private:
    struct Entry {
        Observer observer;
        const Ref* owner;
    };
    std::map<std::string, DispatchList<Entry>> observers_;
};

}  // namespace engine
