/*
 * Builds a fighter's battle record from a message and keeps its health and rage within bounds.
 * Health changes go through one clamping method, which also brings the working health used for
 * combos back in line.
 */
#include "fight/rules/Fighter.h"

#include "data/ConfigUtils.h"
#include "message/FightMessages.h"

namespace tarno {
namespace {

RefPtr<HeroInfo> makeIdentity(const FighterInfo& info) {
    if (!info.getIsRole()) {
        auto hero = makeRef<HeroInfo>();
        hero->setHeroId(info.getHeroId());
        return hero;
    }
    const auto role = makeRef<RoleInfo>();
    role->setRoleId(info.getRoleId());
    role->setUserNick(info.getRoleName());
    return role;
}

void copyAttributes(const AutoFightHeroReceiveInfo& from, HeroInfo& to) {
    to.setHp(from.getHp());
    to.setAtk(from.getAtk());
    to.setDef(from.getDef());
    to.setCrt(from.getCrt());
    to.setTny(from.getTny());
    to.setHit(from.getHit());
    to.setEva(from.getEva());
    to.setPry(from.getPry());
}

}  // namespace

Fighter::Fighter(HeroInfo* hero, int station, int team, int health)
    : mTeamType(team),
      mTeamPosition(station),
      mmCurrBlood(health),
      mmMaxBlood(health),
      mTempBlood(health),
      hero_(hero) {}

RefPtr<HeroInfo> Fighter::makeHeroRecord(const FighterInfo& info) {
    RefPtr<HeroInfo> hero = makeIdentity(info);
    hero->level = info.getHeroGrade();
    hero->setOldHeroGrade(hero->level);
    // Only a set-up's info has this type, so a report's fighter keeps the record's default
    // attributes.
    if (const auto* full = dynamic_cast<const AutoFightHeroReceiveInfo*>(&info)) copyAttributes(*full, *hero);
    return hero;
}

void Fighter::takeSkillsFrom(const AutoFightHeroReceiveInfo& info) {
    mFbMapSkillId = info.getFbMapSkillId();
    mFbTriggerProbability = info.getFbTriggerProbability();
    mSkillId = info.getSkillId();
}

const SkillConfig* Fighter::getSkillConfig() const {
    return ConfigUtils::getSkillConfigById(mSkillId);
}

int Fighter::getBloodPercent() const {
    // Widened before the multiplication, which could overflow an int. The division rounds down: 1
    // of 300 gives 0 percent for a fighter still alive.
    return getTotalBlood() > 0 ? clampToInt(int64_t{getBlood()} * 100 / getTotalBlood()) : 0;
}

bool Fighter::addBlood(int amount) {
    // Without this a heal could bring a dead fighter back.
    if (isDeath()) return false;
    // With 30 of 100 left, -50 gives 0 and +90 gives 100.
    setmCurrBlood(std::min(std::max(clampToInt(int64_t{getBlood()} + amount), 0), getTotalBlood()));
    mTempBlood = getBlood();
    return true;
}

int Fighter::getTotalLuQiZhi() const {
    const SkillConfig* skill = getSkillConfig();
    return skill ? skill->getCycle() : 0;
}

void Fighter::addLuQi(float amount) {
    // Rage has a floor of 0 but no ceiling here.
    luQiZhi_ = std::max(0.f, luQiZhi_ + amount);
}

}  // namespace tarno
