/*
 * Buffers notifications under a mutex until the main thread posts them to the notification centre.
 */
#include "net/MTNotificationQueue.h"

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "net/Guarded.h"

namespace tarno {

MTNotificationQueue* MTNotificationQueue::sharedNotificationQueue() {
    static MTNotificationQueue queue;
    return &queue;
}

void MTNotificationQueue::pushNotification(std::string name, RefPtr<Ref> object) {
    const std::lock_guard lock(mutex_);
    // The number is taken under the same lock as the insertion, so no other push can come between
    // them.
    pending_.push_back({arrivals::take(), std::move(name), std::move(object)});
}

void MTNotificationQueue::postNotifications(float) {
    std::vector<Pending> arrived;
    {
        // The lock ends before any observer runs; otherwise an observer that pushes would
        // deadlock.
        const std::lock_guard lock(mutex_);
        arrived = arrivals::takeDue(pending_);
    }
    for (const Pending& pending : arrived) {
        guarded(pending.name, [&] { NotificationCenter::instance().post(pending.name, pending.object); });
    }
}

}  // namespace tarno
