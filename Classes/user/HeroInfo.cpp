/*
 * Turns gathered experience into levels and reads a hero's base attributes from the configuration
 * tables. The level rules run through the virtual needExpAtLevel and getHeroInfoConfig, so one
 * loop serves both heroes and the role, each with its own table. A need of 0 ends every such loop,
 * which makes the last row of a table the top level. The ConfigUtils functions at the end wrap the
 * methods for callers that hold a pointer.
 */
#include "user/HeroInfo.h"

#include "data/ConfigUtils.h"
#include "user/QualityColor.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr int kFirstPaidLevel = 2;

// Takes a 64-bit last level so that a caller can pass one above INT_MAX. A request beyond the
// table stops at the first need of 0.
int64_t sumOfNeeds(const HeroInfo& hero, int64_t lastLevel) {
    int64_t sum = 0;
    for (int level = kFirstPaidLevel; level <= lastLevel; ++level) {
        const int need = hero.needExpAtLevel(level);
        if (need == 0) break;
        sum += need;
    }
    return sum;
}

int baseAttribute(const HeroInfo* hero, int type) {
    const HeroInfoConfig* row = ConfigUtils::getHeroInfoConfigById(hero);
    // A null hero yields a null row, so the level is read only from a hero that exists.
    return row ? row->attributeAt(type, hero->level) : 0;
}

}  // namespace

int HeroInfo::slotOf(const Item* item) {
    const ItemConfig* row = ConfigUtils::getItemConfigById(item->getId());
    return row ? row->getSubType() : 0;
}

std::string HeroInfo::getName() const {
    const HeroInfoConfig* row = getHeroInfoConfig();
    return row ? row->getName() : "";
}

HeroInfoConfig* HeroInfo::getHeroInfoConfig() const {
    return ConfigUtils::getHeroInfoConfigById(mHeroId);
}

int HeroInfo::needExpAtLevel(int atLevel) const {
    const HeroInfoConfig* hero = getHeroInfoConfig();
    const HeroExpConfig* needs = ConfigManager::getInstance()->getAllHeroExpDictionary().get(atLevel);
    return hero && needs ? needs->needExpOfQuality(hero->getQuality()) : 0;
}

// Pays for one level at a time and changes nothing. At level 3 with 50 gathered, adding 180 gives
// 230; if level 4 needs 100 and level 5 needs 200, the result is level 4 with 130 left.
HeroInfo::Progress HeroInfo::progressWith(int addExp) const {
    int64_t exp = int64_t{mExp} + addExp;
    for (int reached = level;; ++reached) {
        // The test against INT_MAX keeps reached + 1 from overflowing.
        const int need = reached < INT_MAX ? needExpAtLevel(reached + 1) : 0;
        if (need == 0) return {reached, 0};
        if (exp < need) return {reached, clampToInt(exp)};
        exp -= need;
    }
}

void HeroInfo::upgradeHero(int addExp) {
    const Progress progress = progressWith(addExp);
    mExp = progress.exp;
    // The old grade changes only when a level is gained, and a gain of several levels records the
    // one before the first.
    if (progress.level != level) mOldHeroGrade = std::exchange(level, progress.level);
}

int64_t HeroInfo::totalExpAtLevel(int atLevel) const {
    const int64_t sum = sumOfNeeds(*this, atLevel);
    MyLog::d("level %d total exp %d", level, sum);
    return sum;
}

HeroInfoConfig* RoleInfo::getHeroInfoConfig() const {
    return ConfigUtils::getRoleInfoConfigById(mRoleId);
}

int RoleInfo::needExpAtLevel(int atLevel) const {
    const RoleExpConfig* needs = ConfigManager::getInstance()->getAllRoleExpDictionary().get(atLevel);
    return needs ? needs->getNeedExp() : 0;
}

namespace ConfigUtils {

HeroInfoConfig* getHeroInfoConfigById(const HeroInfo* hero) {
    return hero ? hero->getHeroInfoConfig() : nullptr;
}

Color getHeroColor(const HeroInfo* hero) {
    const HeroInfoConfig* row = getHeroInfoConfigById(hero);
    return nameColorOfQuality(row ? row->getQuality() : Quality::White);
}

// clang-format off
int getHp(const HeroInfo* hero) { return baseAttribute(hero, Attr::Hp); }
int getAtk(const HeroInfo* hero) { return baseAttribute(hero, Attr::Atk); }
int getDef(const HeroInfo* hero) { return baseAttribute(hero, Attr::Def); }
int getCrt(const HeroInfo* hero) { return baseAttribute(hero, Attr::Crt); }
int getTny(const HeroInfo* hero) { return baseAttribute(hero, Attr::Tny); }
int getHit(const HeroInfo* hero) { return baseAttribute(hero, Attr::Hit); }
int getEva(const HeroInfo* hero) { return baseAttribute(hero, Attr::Eva); }
int getPry(const HeroInfo* hero) { return baseAttribute(hero, Attr::Pry); }
// clang-format on

int needExpAtLevel(const HeroInfo* hero, int level) {
    return hero->needExpAtLevel(level);
}

void upgradeHero(HeroInfo* hero, int addExp) {
    hero->upgradeHero(addExp);
    // Replaces the mark just set by the method, so the old grade equals the level after this call.
    // A caller that must see the gain has to use the method itself.
    hero->setOldHeroGrade(hero->level);
}

int nextLevelMinExp(const HeroInfo* hero, int level) {
    // With needs of 100, 200 and 300 for levels 2 to 4, level 3 gives 600. At the top level the
    // sum gains nothing more.
    const int sum = clampToInt(sumOfNeeds(*hero, int64_t{level} + 1));
    MyLog::d("level %d next level at exp %d", level, sum);
    return sum;
}

}  // namespace ConfigUtils
}  // namespace tarno
