#pragma once

#include "server/account/Account.h"

namespace server {

/// How many computer-run players there are.
inline constexpr int kComputerPlayers = 112;

/// The computer-run players, with ids from 1 in rising order of level. They are the same on every run,
/// because saved friendships and ranks refer to them.
std::vector<Account> computerPlayers();

}  // namespace server
