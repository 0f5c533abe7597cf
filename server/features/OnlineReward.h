#pragma once

#include "server/account/Account.h"

namespace server {

/// The next reward for time spent online, and how long it is still off.
struct OnlineRewardState {
    static constexpr int kNoneLeft = -1;
    int step;
    int64_t wait;
};

OnlineRewardState onlineRewardState(const Account& account);

}  // namespace server
