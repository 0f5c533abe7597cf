#pragma once

#include "server/account/Account.h"
#include "server/core/Wire.h"

namespace server {

/// From a table's "id,count;id,count".
Rewards parseRewards(std::string_view text);

/// Adds to a balance without overflowing it.
void credit(int& balance, int64_t amount);

/// Takes a currency (a `RewardId`) or part of a stack; refuses with the fitting status when there is too
/// little. Gives the cost as an item entry: its key, id and count.
OwnedItem spend(Account& account, int id, int64_t count);
void spendPrestigeCoins(Account& account, int count);

/// What a player was given: a currency without a key, a stack with the count gained, or a new piece.
using Gains = std::vector<OwnedItem>;

/// What becomes of an item for which the bag has no slot.
enum class IfBagFull {
    /// It goes to the mail and gets the key "mail", which the client keeps out of its bag.
    Mail,
    Refuse,
};

/// Credits currencies and items. Entries of one currency or stack are merged, and each piece of equipment
/// is an entry of its own. Prestige comes without prestige coins.
Gains grant(Account& account, const Rewards& rewards, IfBagFull ifFull = IfBagFull::Mail);
/// One stack, or one piece of equipment whatever the count.
OwnedItem grantItem(Account& account, int itemId, int count = 1, IfBagFull ifFull = IfBagFull::Mail);
/// How many of a currency or stack are among the gains.
int amountOf(const Gains& gains, int id);

/// The spoils of a battle or sweep.
struct Drop {
    int exp = 0;
    int gold = 0;
    Gains items;
};

/// Credits the gold and the items. Who gains the experience differs between fights, so that is the caller's.
Drop grantDrop(Account& account, int exp, int gold, const Rewards& items);

/// Gains as id, count and, for an item, its key. The protocol's three reward lists differ only for ids below
/// 1 and for repeated currencies, neither of which `grant` gives, so this serves them all.
struct RewardEntries {
    const Gains& gains;
};

/// The item entry: key, id, and count or level.
void write(Message& message, const OwnedItem& item);
void write(Message& message, const Reward& reward);
void write(Message& message, const Drop& drop);
void write(Message& message, const RewardEntries& list);

}  // namespace server
