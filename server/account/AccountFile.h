#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>

#include "server/account/Account.h"

namespace server {

/// What a transaction writes, kept while it replaces one file after another so that a start can finish it.
struct Journal {
    /// The new text of each account's file, by user id.
    std::map<int, std::string> accounts;
    /// The accounts whose file goes. Only older servers wrote these, to take back an account that a failed
    /// transaction had made.
    std::vector<int> removed;
    /// The new text of the shared file; empty when it stays.
    std::string shared;

    size_t size() const { return accounts.size() + removed.size() + (shared.empty() ? 0 : 1); }
};

/// A file of the data folder that the server cannot start with, or two that contradict each other; the text
/// names them and says what is wrong.
struct DamagedFile : std::runtime_error {
    explicit DamagedFile(const std::string& what, int files = 1) : std::runtime_error(what), files(files) {}
    /// How many files it names.
    int files;
};

std::string toJson(const Account& account);
std::string toJson(const SharedState& state);
std::string toJson(const Journal& journal);

// A member that a file lacks keeps its default. Damage or nesting deeper than any record throws a
// `DamagedFile`, and a file that cannot be read a `std::runtime_error`, that names the file and says what is
// wrong.

/// The account in a file of the accounts folder, which must be the one filed under `userId`: it holds that
/// id, and a login exactly when it is not a computer-run player.
Account readAccount(const std::filesystem::path& file, int userId);
/// An account that is not yet anyone's, as a template for new ones.
Account readTemplate(const std::filesystem::path& file);
SharedState readSharedState(const std::filesystem::path& file);
/// Also checks each text in it as the file that the text replaces is checked, so that a replay writes no
/// damage, and each removal as one that the server could have written: of the newest accounts among `filed`,
/// the users whose files there are, which only a transaction that made them and then failed takes back,
/// before they hold a role (`holdsRole` reads an account's file).
/// An account that a journal which `readJournal` has read gives to a file.
Account journalledAccount(const std::string& text);
Journal readJournal(const std::filesystem::path& file, const std::set<int>& filed,
                    const std::function<bool(int)>& holdsRole);

}  // namespace server
