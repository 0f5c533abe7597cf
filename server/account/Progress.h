#pragma once

#include "data/ServiceRecords.h"
#include "server/account/Account.h"

namespace server {

inline constexpr int kUnplayed = -1;

/// The stars of every mission that is open, by the client's rules; `kUnplayed` for one never fought.
std::map<int, int> openMissions(const Account& account);
/// 0 for a mission not yet won.
int starsOf(const Account& account, int missionId);
/// Keeps the best result; a loss is 0 stars.
void recordStars(Account& account, int missionId, int stars);

/// Marks the tasks whose missions are won as claimable; true if that changed any.
bool updateTasks(Account& account);
void finishTutorial(Account& account);

/// The daily allowances of the account's VIP level.
const vipNumConfig& allowances(const Account& account);

}  // namespace server
