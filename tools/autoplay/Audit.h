#pragma once

#include <string>

namespace autoplay {

/// How the client's copy of the player differs from the server's account (as JSON); empty when it does not.
std::string differencesFromAccount(const std::string& account);

}  // namespace autoplay
