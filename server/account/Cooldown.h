#pragma once

#include "data/Ids.h"
#include "server/account/Rewards.h"
#include "server/core/World.h"

namespace server {

/// Ends the cool-down whose end the account's store holds under `readyAt`. Gives the yuanbao paid, which is
/// nothing when it has run out meanwhile.
inline int buyOffCooldown(Account& account, const std::string& readyAt, int price) {
    const bool isRunning = timeUntil(account.store[readyAt]) > 0;
    account.store[readyAt] = 0;
    return spend(account, RewardId::Yuanbao, isRunning ? price : 0).amount;
}

}  // namespace server
