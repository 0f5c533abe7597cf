// The formation, and what makes heroes stronger or gives them up.

#include "data/HeroCosts.h"
#include "server/Feature.h"

namespace server {
namespace {

// These handlers place heroes in the formation and spend an account's goods on them, or turn a
// hero back into goods. The role, the hero with the id `kRole`, is treated apart: it must stand in
// the formation, takes no pills and cannot be refined. Feeding and refining both rely on
// `expBetween` to turn levels into experience, so the limit on pills and the pills given back rest
// on the same sums.
void editFormation(Request& request) {
    Account& account = request.account();
    const int count = request.readInt();
    require(count > 0, Error::BadRequest);
    require(count <= ConfigUtils::getConfigConstantValue(Constant::TeamSize), Error::TeamFull);
    account.formation.clear();
    for (int placed = 0; placed < count; ++placed) {
        const int station = request.readInt();
        const int heroId = account.hero(request.readInt()).id;
        require(row(tables().getFormationConfigDictionary(), station).getLev() <= account.level(),
                Error::LevelTooLow);
        // The formation was emptied above, so this finds only repeats within the request: a
        // station used twice or a hero placed twice.
        require(!account.formation.contains(station) && !account.isInTeam(heroId), Error::BadRequest);
        account.formation[station] = heroId;
    }
    require(account.isInTeam(kRole), Error::NotAllowed);
    request.reply(account.formation);
}

/// The role always leads, so that is the one choice there is.
void setLeader(Request& request) {
    require(request.readInt() == kRole, Error::NotAllowed);
    request.reply(kRole);
}

int expInPill(int itemId) {
    // The search goes by item id, which is a field of the row and not the table's key; an item
    // that is no pill ends in the refusal.
    for (const auto& [id, pill] : tables().getExpDanConfigDictionary()) {
        if (pill->getItemId() == itemId) return pill->getExpNum();
    }
    refuse(Error::BadRequest);
}

/// The experience that leads from the start of one level to the start of another.
int64_t expBetween(const Account& owner, const Hero& hero, int fromLevel, int toLevel) {
    int64_t exp = 0;
    // From level 3 to level 5 this adds the steps to 4 and to 5; equal levels give 0.
    for (int level = fromLevel + 1; level <= toLevel; ++level) exp += expToReach(owner, hero, level);
    return exp;
}

void feedPills(Request& request) {
    Account& account = request.account();
    const int count = request.readInt();
    const int itemId = request.readInt();
    Hero& hero = account.hero(request.readInt());
    require(count > 0 && hero.id != kRole, Error::BadRequest);
    const int64_t exp = int64_t{count} * expInPill(itemId);
    // `hero.exp` counts from the start of the hero's level, so pills can bring a hero no further
    // than the very start of the owner's level. For a hero already at that level the limit is 0.
    require(hero.exp + exp <= expBetween(account, hero, hero.level, account.level()), Error::LevelTooLow);
    const OwnedItem eaten = spend(account, itemId, count);
    addExp(account, hero, static_cast<int>(exp));
    request.reply(eaten, hero.id, static_cast<int>(exp));
}

void upgradeSkill(Request& request) {
    Account& account = request.account();
    Hero& hero = account.hero(request.readInt());
    const SkillConfig& skill = row(tables().getAllSkillDictionary(), hero.skillId);
    require(skill.getLevUpId() != 0, Error::HighestLevel);
    const SkillLevUpConfig& cost = row(tables().getAllSkillLevUpConfig(), skill.getLevel());
    require(hero.level >= cost.getNeedHeroGrade(), Error::LevelTooLow);
    const PropUser& manual = *cost.getUpgradePropUse();
    const OwnedItem used = spend(account, manual.getItemId(), manual.getNum());
    spend(account, RewardId::Gold, cost.getNeedMoney());
    // The level belongs to the skill's row and not to the hero, so going up means pointing the
    // hero at the next row.
    hero.skillId = skill.getLevUpId();
    request.reply(hero.id, hero.skillId, used, cost.getNeedMoney());
}

void refine(Request& request) {
    Account& account = request.account();
    // A copy, since the stored hero is gone after the `erase` below.
    const Hero hero = account.hero(request.readInt());
    require(hero.id != kRole && !account.isInTeam(hero.id) && hero.worn.empty(), Error::NotAllowed);
    const HeroInfoConfig& kind = heroRow(account, hero);
    // All experience since level 1, the unfinished level included, in whole small pills; the
    // remainder is dropped.
    const auto pills =
        static_cast<int>((hero.exp + expBetween(account, hero, 1, hero.level)) / HeroCosts::kExpInSmallPill);
    account.heroes.erase(hero.id);
    announce(account, Event::HeroRefined);
    request.reply(grant(account, {{kind.getSellItemId(), kind.getSellPrice()}, {Item::SmallPill, pills}}));
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::EditFormation, editFormation);
    routes.on(Msg::SetLeader, setLeader);
    routes.on(Msg::FeedExpPills, feedPills);
    routes.on(Msg::UpgradeSkill, upgradeSkill);
    routes.on(Msg::RefineHero, refine);
});

}  // namespace
}  // namespace server
