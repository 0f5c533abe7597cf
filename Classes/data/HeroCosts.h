#pragma once

#include <algorithm>

#include "data/ConfigUtils.h"
#include "data/FormulaUtils.h"
#include "data/Item.h"

/// The prices of the heroes' screens that stand in no table.
namespace tarno::HeroCosts {

inline constexpr int kUnsealLevel = 10;
inline constexpr int kUnsealStones = 50;
inline constexpr int kUnsealGold = 10000;
inline constexpr int kClearCooldownYuanbao = 20;
inline constexpr int kFusionRecipe = 13;
inline constexpr int kFusionShards = 1000;
/// What refining returns a hero's experience in.
inline constexpr int kExpInSmallPill = 1000;

/// A price that may take both currencies at once.
struct BagPrice {
    int gold;
    int yuanbao;
};

/// What enlarging the bag from one number of slots to another costs.
inline BagPrice ofBagSlots(int from, int to) {
    constexpr int kFreeSlots = 20;
    constexpr int kSlotsForGoldAlone = 24;
    const int bought = from - kFreeSlots;
    const int wanted = to - kFreeSlots;
    return {FormulaUtils::computeUnlockPackMoney(bought, wanted),
            wanted > kSlotsForGoldAlone
                ? FormulaUtils::computeUnlockBigPackYuanbao(std::max(bought, kSlotsForGoldAlone), wanted)
                : 0};
}

/// The item that strengthening a piece of this quality uses up.
constexpr int stoneFor(int quality) {
    return quality == Quality::Artifact ? Item::BoostScroll : Item::StrengthenStone;
}

inline bool canStrengthen(int quality, int level) {
    return ConfigManager::getInstance()->getAllEquipAttrDictionary().contains(
        ConfigUtils::getKeyForEquipAttrConfig(quality, level + 1));
}

inline constexpr int kCertain = 100;

/// In percent; the highest VIP levels never fail.
inline int strengthenChance(int quality, int level, int vipLevel) {
    constexpr int kLastFallibleVip = 5;
    return vipLevel > kLastFallibleVip ? kCertain
                                       : static_cast<int>(ConfigUtils::getChengGongGailvInQH(level, quality));
}

}  // namespace tarno::HeroCosts
