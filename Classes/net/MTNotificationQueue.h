#pragma once

#include <mutex>

#include "Prelude.h"

namespace tarno {

/// Carries notifications from the socket threads to the main thread.
class MTNotificationQueue {
public:
    static MTNotificationQueue* sharedNotificationQueue();

    /// Any thread may call it, and so may an observer.
    void pushNotification(std::string name, RefPtr<Ref> object = nullptr);
    /// Posts what has arrived, in order; within a frame, what had arrived when it began. The application
    /// calls it on the main thread every frame.
    void postNotifications(float elapsed = 0);
    bool isEmpty() {
        const std::lock_guard lock(mutex_);
        return pending_.empty();
    }

private:
    struct Pending {
        uint64_t number = 0;
        std::string name;
        RefPtr<Ref> object;
    };

    std::mutex mutex_;
    std::vector<Pending> pending_;
};

}  // namespace tarno
