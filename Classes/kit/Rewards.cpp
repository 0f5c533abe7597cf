/*
 * Credits rewards to the player's state and tells the analytics about them. Single rewards, lists
 * of items and whole reward lists are split into currencies, which change a balance at once, and
 * items, which are gathered and added to the bag in one call. Gold and yuanbao pass through
 * `gain`, so each change is followed by a report of the new balance. An empty reason suppresses
 * the reports but not the credit.
 */
#include "kit/Rewards.h"

#include "analytics/DataEyeHelper.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

/// A coin's name in the analytics, and its balance.
struct Purse {
    std::string name;
    int balance;
};

// The balance is read after the change, so the purse holds what is left afterwards. Prestige coins
// leave the switch and use the code below it.
Purse change(Coin coin, int delta) {
    switch (coin) {
        case Coin::Gold:
            userManager().goldChange(delta);
            return {DataEyeConstant::COIN_USER_GOLD, player().getGold()};
        case Coin::Yuanbao:
            userManager().yuanbaoChange(delta);
            return {DataEyeConstant::COIN_USER_YUANBAO, player().getYuanbao()};
        case Coin::PrestigeCoins: break;
    }
    userManager().shengWangBiChange(delta);
    return {DataEyeConstant::COIN_USER_SHENGWANGBI, player().getshengwanBi()};
}

// An id that matches none of the four does nothing. Prestige and stamina change without a report,
// so `reason` has no effect on them.
void creditCurrency(int id, int count, const std::string& reason) {
    if (id == RewardId::Gold) gain(Coin::Gold, count, reason);
    if (id == RewardId::Yuanbao) gain(Coin::Yuanbao, count, reason);
    if (id == RewardId::Prestige) userManager().shengWangChange(count);
    if (id == RewardId::Stamina) userManager().tiliChange(count);
}

/// For souls that are about to enter the bag.
void reportSouls(const Item& item, const std::string& reason) {
    const auto* souls = dynamic_cast<const NormalItem*>(&item);
    const std::string coin = soulCoinName(item.getId());
    if (!souls || coin.empty()) return;
    // The bag does not hold the new souls yet, so the stack is added to get the balance: 5 held
    // and 3 gained are reported as 8.
    const int64_t held = userManager().getNormalItemNum(item.getId());
    DataEyeHelper::getInstance()->gainOfDCCoin(reason, coin, souls->getNum(), held + souls->getNum());
}

}  // namespace

RewardLook lookOfReward(int id) {
    switch (id) {
        case RewardId::Gold: return {textOf(Text::Gold), "item/gold.png", Quality::White};
        case RewardId::Yuanbao: return {textOf(Text::Yuanbao), "item/yuanbao.png", Quality::White};
        case RewardId::Prestige: return {textOf(Text::Prestige), "item/prestige.png", Quality::White};
        case RewardId::Stamina: return {textOf(Text::Stamina), "item/stamina.png", Quality::White};
        default: break;
    }
    const ItemConfig* config = ConfigUtils::getItemConfigById(id);
    // An unknown id gives an empty look, with no name or icon and quality 0.
    if (!config) return {};
    return {config->getName(), FileUtils::generateItemImagePath(config->getImg()), config->getQuality()};
}

void creditReward(int id, int count, const std::string& key, const std::string& reason) {
    if (RewardId::isCurrency(id)) return creditCurrency(id, count, reason);
    // Should no item be created, `creditItems` skips the null entry.
    creditItems({Item::createById(id, count, key)}, reason);
}

void creditItems(const RefVector<Item>& items, const std::string& reason) {
    RefVector<Item> forBag;
    for (const auto& item : items) {
        // The cast gives null for an item that is no stack, and for a null entry too, so the
        // second branch must test `item` itself.
        const auto* stack = dynamic_cast<const NormalItem*>(item.get());
        if (stack && RewardId::isCurrency(stack->getId())) {
            creditCurrency(stack->getId(), stack->getNum(), reason);
        } else if (item && item->getKey() != ConfigConstant::ITEM_KEY_MAIL) {
            // The bag gets its own stack, so that the reply's record can still be shown as it came.
            forBag.emplace_back(stack ? NormalItem::create(*stack) : item.get());
        }
    }
    // Must come before `addItems`, because `reportSouls` adds each stack to the count held so far.
    if (!reason.empty()) {
        for (const auto& item : forBag) reportSouls(*item, reason);
    }
    if (!forBag.empty()) userManager().addItems(forBag);
}

void creditRewards(const RewardList& rewards, const std::string& reason) {
    creditCurrency(RewardId::Gold, rewards.getGold(), reason);
    creditCurrency(RewardId::Yuanbao, rewards.getYuanBao(), reason);
    creditCurrency(RewardId::Prestige, rewards.getShengWang(), reason);
    creditCurrency(RewardId::Stamina, rewards.getTiLi(), reason);
    creditItems(rewards.getDropItemArr(), reason);
}

void gain(Coin coin, int amount, const std::string& reason) {
    // A zero amount changes and reports nothing, so `creditRewards` can pass on gold and yuanbao
    // without checking them.
    if (amount == 0) return;
    const Purse purse = change(coin, amount);
    if (!reason.empty())
        DataEyeHelper::getInstance()->gainOfDCCoin(reason, purse.name, amount, purse.balance);
}

void spend(Coin coin, int amount, const std::string& reason) {
    if (amount == 0) return;
    // Widened before the minus sign, since negating the lowest int would overflow. For an amount
    // of 20 the balance changes by -20, while the analytics are told 20 lost.
    const Purse purse = change(coin, clampToInt(-int64_t{amount}));
    if (!reason.empty())
        DataEyeHelper::getInstance()->lostOfDCCoin(reason, purse.name, amount, purse.balance);
}

std::string soulCoinName(int itemId) {
    switch (itemId) {
        case Item::WhiteSoul: return DataEyeConstant::COIN_HUN_BAI;
        case Item::GreenSoul: return DataEyeConstant::COIN_HUN_LV;
        case Item::BlueSoul: return DataEyeConstant::COIN_HUN_LAN;
        case Item::PurpleSoul: return DataEyeConstant::COIN_HUN_ZI;
        default: return {};
    }
}

void reportEvent(const std::string& event) {
    DataEyeHelper::getInstance()->onEventOfDCEvent(event);
}

}  // namespace tarno
