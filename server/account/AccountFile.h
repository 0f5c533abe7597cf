#pragma once

#include "server/account/Account.h"

namespace server {

/// What a transaction writes, kept while it replaces one file after another so that a start can finish it.
struct Journal {
    /// The new text of each account's file, by user id.
    std::map<int, std::string> accounts;
    /// The accounts whose file goes.
    std::vector<int> removed;
    /// The new text of the shared file; empty when it stays.
    std::string shared;

    size_t size() const { return accounts.size() + removed.size() + (shared.empty() ? 0 : 1); }
};

std::string toJson(const Account& account);
std::string toJson(const SharedState& state);
std::string toJson(const Journal& journal);

/// A member that the file lacks keeps its default; a damaged file throws, naming itself.
Account readAccount(const std::string& file);
SharedState readSharedState(const std::string& file);
Journal readJournal(const std::string& file);

}  // namespace server
