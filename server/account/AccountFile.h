#pragma once

#include "server/account/Account.h"

namespace server {

std::string toJson(const Account& account);
std::string toJson(const SharedState& state);

/// A member that the file lacks keeps its default; a damaged file throws, naming itself.
Account readAccount(const std::string& file);
SharedState readSharedState(const std::string& file);

}  // namespace server
