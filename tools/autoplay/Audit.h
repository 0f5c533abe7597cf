#pragma once

#include <optional>
#include <string>

namespace autoplay {

/// How the client's copy of the player differs from the server's account (as JSON); empty when it does not.
std::string differencesFromAccount(const std::string& account);

/// One fact of the server's account (as JSON), as `gold` or `item.KEY`.
std::optional<std::string> accountFact(const std::string& account, const std::string& name);

}  // namespace autoplay
