#pragma once

#include "Prelude.h"

/// Gains and costs: how they look, how they reach the player's state and how they are reported.
namespace tarno {

class Item;
class RewardList;

/// What a reward shows in a cell: its name, its icon and the quality that colours its frame.
struct RewardLook {
    std::string name;
    std::string icon;
    int quality = 0;
};

/// Of a currency (`RewardId`) or an item; empty for an id that is neither.
RewardLook lookOfReward(int id);

/// Credits a currency, or puts an item of the right class into the bag unless it has gone to the mail.
/// `count` is the strengthen level of equipment. With a reason, gold and yuanbao are reported to the
/// analytics.
void creditReward(int id, int count, const std::string& key = {}, const std::string& reason = {});
/// For lists in which a currency is a stack whose id is a `RewardId`.
void creditItems(const RefVector<Item>& items, const std::string& reason = {});
void creditRewards(const RewardList& rewards, const std::string& reason = {});

enum class Coin { Gold, Yuanbao, PrestigeCoins };

/// These change the balance and report it; a reason is a `DataEyeConstant`.
void gain(Coin coin, int amount, const std::string& reason);
void spend(Coin coin, int amount, const std::string& reason);

/// The analytics' name for a soul item; empty for any other item.
std::string soulCoinName(int itemId);

/// Reports an event, a `DataEyeConstant`, to the analytics.
void reportEvent(const std::string& event);

}  // namespace tarno
