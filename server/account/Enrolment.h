#pragma once

#include "server/account/Account.h"

namespace server {

/// The account of a login code, if there is one yet.
const Account* findByCode(const std::string& code);
/// The same, made if need be: from the veteran's template if the code starts with "veteran", otherwise bare.
Account& accountOfCode(const std::string& code);

/// Refuses a name that is taken, and a name or password of the wrong length.
Account& registerUser(const std::string& name, const std::string& password);
/// Refuses an unknown name and a wrong password alike.
Account& authenticate(const std::string& name, const std::string& password);

/// Refuses a nickname that is taken or that the screens could not show.
void createRole(Account& account, const std::string& nickname, int roleKind);

/// The name by which the channel's services know the player.
std::string channelUserId(const Account& account);

}  // namespace server
