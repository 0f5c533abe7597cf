/*
 * Orders heroes, items and exchange goods for sorting. Apart from the plain comparison by creation
 * order, each function builds a tuple per element, compares the tuples field by field from the
 * left and puts the smaller first. Numbers that should run from high to low are negated, and so
 * are conditions, because false sorts before true. The pointers must not be null.
 */
#include "user/AppUtils.h"

#include <tuple>

#include "data/ConfigUtils.h"
#include "user/UserInfoUtils.h"

namespace tarno {
namespace {

/// Turns "highest first" into "lowest first".
int64_t descending(int value) {
    // Widens before negating, because the lowest int has no positive counterpart. 5 becomes -5 and
    // 3 becomes -3, so 5 comes first.
    return -int64_t{value};
}

template <class Element, class Key>
bool before(const Element* a, const Element* b, Key key) {
    return key(*a) < key(*b);
}

// A missing row counts as quality 0. `strength` puts that after positive qualities, while
// `sortShenJiangByQuality`, which runs upward, puts it before them.
int qualityOf(const HeroInfoConfig* row) {
    return row ? row->getQuality() : 0;
}

// Quality outweighs level: quality 4 at level 1 comes before quality 3 at level 50.
auto strength(const HeroInfo& hero) {
    return std::tuple(descending(qualityOf(hero.getHeroInfoConfig())), descending(hero.level));
}

/// A blank row stands in for a missing one, so that the order stays strict.
const ItemConfig& itemRow(int id) {
    static const ItemConfig blank;
    const ItemConfig* row = ConfigUtils::getItemConfigById(id);
    return row ? *row : blank;
}

}  // namespace

// The role leads, then come heroes in the team, then the others; strength decides within each
// group.
bool AppUtils::sortRenWuHero(const HeroInfo* a, const HeroInfo* b) {
    return before(a, b, [](const HeroInfo& hero) {
        return std::tuple(!hero.isRole(), !UserInfoUtils::isHeroInTeam(hero.getHeroId()), strength(hero));
    });
}

bool AppUtils::sortFormationHero(const HeroInfo* a, const HeroInfo* b) {
    return before(a, b, [](const HeroInfo& hero) { return std::tuple(!hero.isRole(), strength(hero)); });
}

bool AppUtils::sortHeroByAttackPosAndRole(const HeroInfo* a, const HeroInfo* b) {
    return before(a, b, [](const HeroInfo& hero) {
        return std::tuple(!hero.isRole(),
                          UserInfoUtils::getAttackPos(UserInfoUtils::getFormationPostion(hero.getHeroId())));
    });
}

bool AppUtils::sortItemOfPack(const Item* a, const Item* b) {
    return before(
        a, b, [](const Item& item) { return std::tuple(item.getPositionOrder(), item.getCreateOrder()); });
}

bool AppUtils::sortItemOfOneKeyZhengLi(const Item* a, const Item* b) {
    return before(a, b, [](const Item& item) {
        const ItemConfig& row = itemRow(item.getId());
        const auto* piece = dynamic_cast<const EquipItem*>(&item);
        // An empty optional sorts before a filled one. Among rows of equal order, other items
        // therefore precede equipment and go by creation order, while equipment goes by quality
        // and value, both from high to low, and then by id.
        std::optional<std::tuple<int64_t, int64_t, int>> asEquipment;
        if (row.getType() == ItemType::Equipment) {
            asEquipment.emplace(descending(row.getQuality()), descending(piece ? piece->getValue() : 0),
                                item.getId());
        }
        return std::tuple(row.getOrder(), asEquipment, item.getCreateOrder());
    });
}

bool AppUtils::sortItemByCreateOrder(const Item* a, const Item* b) {
    return a->getCreateOrder() < b->getCreateOrder();
}

// Quality and subtype run upward, but within them the goods with the highest coin figure come
// first; `sortShenJiangByQuality` runs that figure upward instead.
bool AppUtils::sortGoodsItem(const DuiHuanConfig* a, const DuiHuanConfig* b) {
    return before(a, b, [](const DuiHuanConfig& goods) {
        const ItemConfig& row = itemRow(goods.getGoodsId());
        return std::tuple(row.getQuality(), row.getSubType(), descending(goods.getPrestigeCoin()));
    });
}

bool AppUtils::sortShenJiangByQuality(const DuiHuanConfig* a, const DuiHuanConfig* b) {
    return before(a, b, [](const DuiHuanConfig& goods) {
        return std::tuple(qualityOf(ConfigUtils::getHeroInfoConfigById(goods.getGoodsId())),
                          goods.getPrestigeCoin());
    });
}

}  // namespace tarno
