#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/core/Refusal.h"

namespace server {

/// Named numbers and lists in which a feature keeps its state. Names read "feature.what".
struct Store {
    /// An unknown name reads as 0, or as an empty list.
    int64_t& operator[](const std::string& name) { return numbers[name]; }
    int64_t operator[](const std::string& name) const;
    std::vector<int64_t>& list(const std::string& name) { return lists[name]; }
    const std::vector<int64_t>& list(const std::string& name) const;
    bool listHas(const std::string& name, int64_t value) const;

    bool operator==(const Store&) const = default;

    std::map<std::string, int64_t> numbers;
    std::map<std::string, std::vector<int64_t>> lists;
};

/// A stack or a piece of equipment.
struct OwnedItem {
    std::string key;
    int id = 0;
    /// The count of a stack, or the strengthen level of equipment.
    int amount = 1;
    bool unsealed = false;

    bool operator==(const OwnedItem&) const = default;
};

/// The highest that a user id or an account's `lastKey` reaches, so that one more always fits in an `int`.
inline constexpr int kLastNumber = std::numeric_limits<int>::max() - 1;

/// The hero id that stands for the player's own role.
inline constexpr int kRole = 0;

/// A hero or the role.
struct Hero {
    int id = kRole;
    int level = 1;
    int exp = 0;
    int skillId = 0;
    /// By `EquipSlot`.
    std::map<int, OwnedItem> worn;

    bool operator==(const Hero&) const = default;
};

/// So many of a currency (a `RewardId`) or of an item.
struct Reward {
    int id = 0;
    int count = 0;

    bool operator==(const Reward&) const = default;
};
using Rewards = std::vector<Reward>;

/// A mail in the player's box.
struct Mail {
    std::string key;
    /// A `MailKind`.
    int kind = 0;
    int senderId = 0;
    std::string senderName;
    int64_t sentAt = 0;
    /// What the kind's template leaves open, separated by commas.
    std::string details;
    Rewards rewards;

    bool operator==(const Mail&) const = default;
};

namespace TaskState {
enum : int { InProgress = 1, Claimable };
}

/// Everything that the server knows of one player.
struct Account {
    bool hasRole() const { return !nickname.empty(); }
    /// Nobody can sign in as a computer-run player.
    bool isComputer() const { return login.empty(); }
    int level() const { return role().level; }
    Hero& role() { return hero(kRole); }
    const Hero& role() const { return hero(kRole); }
    /// Refuses a hero whom the player does not own.
    Hero& hero(int heroId);
    const Hero& hero(int heroId) const;
    bool isInTeam(int heroId) const;

    bool isBagFull() const { return static_cast<int>(bag.size()) >= bagSize; }
    /// The size of a stack, or the number of such pieces in the bag.
    int countOf(int itemId) const;
    /// The item with a key, in the bag or worn; refuses when there is none.
    OwnedItem& item(const std::string& key);
    /// Refuses when the bag has no such item.
    OwnedItem takeFromBag(const std::string& key);
    /// A key that this account has never used; refuses when they have all been given.
    std::string newKey() {
        require(lastKey < kLastNumber, Error::NotAllowed);
        return "k" + std::to_string(++lastKey);
    }

    /// Empties the daily members at midnight. The counts that the sign-in reply gave a signed-in client wait.
    void startNewDay(bool signedIn);
    /// At a sign-in: starts those counts anew if they have waited for it.
    void catchUpWithDay();
    bool operator==(const Account&) const = default;

    int id = 0;
    /// "code:" and a login code, or "user:" and a user name.
    std::string login;
    std::string passwordHash;
    std::string nickname;
    int roleKind = 1;

    /// By hero id, the role included.
    std::map<int, Hero> heroes{{kRole, Hero{}}};
    /// Hero ids by station.
    std::map<int, int> formation;
    std::vector<OwnedItem> bag;
    int bagSize = 0;
    int lastKey = 0;

    int gold = 0, yuanbao = 0, prestige = 0, prestigeCoins = 0, stamina = 0;
    int vipLevel = 0;
    /// The money paid so far, which sets the VIP level.
    int paid = 0;

    /// The best result of each mission played: 0 for a loss, up to 3.
    std::map<int, int> stars;
    /// A `TaskState` for each open task.
    std::map<int, int> tasks;
    /// The last step done of each tutorial chain.
    std::map<int, int> guides;
    /// Oldest first.
    std::vector<Mail> mails;
    /// User ids.
    std::set<int> friends, applicants;
    Store store;

    // The sign-in reply gives these, and the client keeps them until it signs in again. So a player who is
    // signed in at midnight has them start anew at the next sign-in, and until then both sides agree.
    std::map<int, int> triesToday;
    int staminaBoughtToday = 0;
    /// The date has changed since the player signed in.
    bool waitsForSignIn = false;

    /// Emptied at midnight: each screen asks for what it shows.
    Store daily;
};

/// What the server keeps beside the accounts.
struct SharedState {
    /// The day, counted from 1970, to which every daily store belongs.
    int64_t day = 0;
    Store store, daily;

    bool operator==(const SharedState&) const = default;
};

/// The key of a stack. It depends on the item alone, so it outlasts running out.
std::string stackKey(int itemId);

}  // namespace server
