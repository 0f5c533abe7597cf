/*
 * Works out what heroes are worth: their table rows, levels, skills, attributes and fight power.
 * Attributes start from the row at the hero's level, gain the bonuses of each worn piece, and are
 * then condensed into a power figure. The account's role is handled as a hero with the id `kRole`,
 * whose row depends on the account's `roleKind`.
 */
#include "server/account/Heroes.h"

#include <tuple>

#include "data/FormulaUtils.h"
#include "server/core/Tables.h"

namespace server {
namespace {

constexpr int kPermille = 1000;

// For equipment `amount` is the level of the piece. A famed weapon raises one attribute further,
// in thousandths: a bonus of 200 with 150 extra gives 200 * 1150 / 1000 = 230, rounded down.
void addBonuses(Attributes& attributes, const OwnedItem& piece) {
    const ItemConfig& item = itemRow(piece.id);
    const BestWeaponConfig* famed = ConfigUtils::getBestWeaponConfig(piece.id);
    for (const int type : ConfigUtils::splitNumList(item.getEquipAttr(), ConfigConstant::S_SPLIT_STR)) {
        int bonus = ConfigUtils::getAddAttrByIdAndQuality(item.getQuality(), type, piece.amount);
        if (famed && famed->getBestWeaponAttr() == type)
            bonus = bonus * (famed->getBestWeaponAttrPer() + kPermille) / kPermille;
        attributes[type] += bonus;
    }
}

}  // namespace

const HeroInfoConfig& heroRow(const Account& owner, const Hero& hero) {
    if (hero.id == kRole) return row(tables().getAllRoleDictionary(), owner.roleKind);
    return row(tables().getAllHerosDictionary(), hero.id);
}

Hero& recruit(Account& account, int heroId) {
    require(!account.heroes.contains(heroId), Error::AlreadyOwned);
    const int skillId = row(tables().getAllHerosDictionary(), heroId).getSkillId();
    return account.heroes[heroId] = Hero{.id = heroId, .skillId = skillId};
}

// `level` is the level to be reached, so callers pass the current one plus 1.
int expToReach(const Account& owner, const Hero& hero, int level) {
    if (hero.id == kRole) {
        const RoleExpConfig* step = tables().getAllRoleExpDictionary().get(level);
        return step ? step->getNeedExp() : 0;
    }
    const HeroExpConfig* step = tables().getAllHeroExpDictionary().get(level);
    return step ? step->needExpOfQuality(heroRow(owner, hero).getQuality()) : 0;
}

// If levels 2 and 3 take 100 and 150, a hero of level 1 with 30 who gains 250 has 280, pays both
// and stands at level 3 with 30 left. The sum is 64 bits wide so that a large gain cannot
// overflow.
void addExp(const Account& owner, Hero& hero, int exp) {
    int64_t left = int64_t{hero.exp} + exp;
    int need = expToReach(owner, hero, hero.level + 1);
    while (need > 0 && left >= need) {
        left -= need;
        need = expToReach(owner, hero, ++hero.level + 1);
    }
    hero.exp = need > 0 ? static_cast<int>(left) : 0;
}

// A next id of 0 marks the top level, after which the remaining rounds change nothing.
int raisedSkill(int skillId, int levels) {
    for (; levels > 0; --levels) {
        if (const int next = row(tables().getAllSkillDictionary(), skillId).getLevUpId()) skillId = next;
    }
    return skillId;
}

Attributes attributesAt(const HeroInfoConfig& row, int level) {
    Attributes attributes;
    for (int type = Attr::Hp; type <= Attr::Pry; ++type) attributes[type] = row.attributeAt(type, level);
    return attributes;
}

Attributes attributesOf(const Account& owner, const Hero& hero) {
    Attributes attributes = attributesAt(heroRow(owner, hero), hero.level);
    for (const auto& [slot, piece] : hero.worn) addBonuses(attributes, piece);
    return attributes;
}

int fightPower(const Attributes& attributes) {
    // The values are passed by position, so the order of `Attr` must match the order of the
    // formula's parameters.
    return std::apply(FormulaUtils::computeFightLi, attributes.values);
}

int bigFightPower(const Attributes& attributes) {
    return std::apply(FormulaUtils::computeBigFightLi, attributes.values);
}

// Measures each member and then adds up; with `bigFightPower` the total is a sum of squares, not
// the square of a sum.
int teamPower(const Account& account, int (*measure)(const Attributes&)) {
    int power = 0;
    for (const auto& [station, heroId] : account.formation)
        power += measure(attributesOf(account, account.hero(heroId)));
    return power;
}

}  // namespace server
