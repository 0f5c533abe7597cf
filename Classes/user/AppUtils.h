#pragma once

namespace tarno {

class DuiHuanConfig;
class HeroInfo;
class Item;

/// The orders of heroes, bag items and exchange goods; each is true when `a` belongs before `b`.
class AppUtils {
public:
    /// The role, then those in the formation, then by quality and level, highest first.
    static bool sortRenWuHero(const HeroInfo* a, const HeroInfo* b);
    /// The role, then by quality and level, highest first.
    static bool sortFormationHero(const HeroInfo* a, const HeroInfo* b);
    static bool sortHeroOfPlayerInfo(const HeroInfo* a, const HeroInfo* b) { return sortFormationHero(a, b); }
    /// The role, then those outside the formation, then by station.
    static bool sortHeroByAttackPosAndRole(const HeroInfo* a, const HeroInfo* b);

    static bool sortItemOfPack(const Item* a, const Item* b);
    /// The tidy order: by the table's order, stacks before equipment, the best equipment first.
    static bool sortItemOfOneKeyZhengLi(const Item* a, const Item* b);
    static bool sortItemByCreateOrder(const Item* a, const Item* b);

    /// By quality and kind, lowest first, then the dearest first.
    static bool sortGoodsItem(const DuiHuanConfig* a, const DuiHuanConfig* b);
    /// By quality and price, lowest first.
    static bool sortShenJiangByQuality(const DuiHuanConfig* a, const DuiHuanConfig* b);
};

}  // namespace tarno
