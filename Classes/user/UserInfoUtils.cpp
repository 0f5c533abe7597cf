/*
 * Derives answers about formation, bag, fighting power, tasks and newly opened features from the
 * player held by UserManager and the configuration tables; mission results come from
 * UserInfoCache. Power is built in layers: base attributes by level, then the bonuses of worn
 * equipment, then a formula chosen by mode, then a sum over the team. Sums are kept in 64 bits and
 * clamped to int at the end. The formation questions need a player whose role exists, since
 * station limits are compared with the role's level.
 */
#include "user/UserInfoUtils.h"

#include "data/ConfigUtils.h"
#include "data/FormulaUtils.h"
#include "data/OpenLevel.h"
#include "user/UserInfoCache.h"
#include "util/MyLog.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr int kMainTaskType = 1;
constexpr int kPerMille = 1000;

// Keyed by level because computeOpenNewFun searches by level. A map keeps one feature per key, so
// two features must not share a level here.
const std::map<int, FunctionType> kFeatureOpenedAt{
    {OpenLevel::Lottery, FunctionType::Lottery}, {OpenLevel::MoneyTree, FunctionType::MoneyTree},
    {OpenLevel::Escort, FunctionType::Escort},   {OpenLevel::CatchDemons, FunctionType::CatchDemons},
    {OpenLevel::Arena, FunctionType::Arena},     {OpenLevel::WorldBoss, FunctionType::WorldBoss},
};

const UserInfo& player() {
    return UserManager::getInstance()->player();
}

bool isStationOpen(int station) {
    // A station opens at its limit: with a limit of 10, level 10 is enough.
    return ConfigUtils::getFormationLevelLimit(station) <= player().getRoleInfo()->level;
}

/// Null when no task matches.
template <class Predicate>
const TaskInfoBean* findTask(int state, Predicate matches) {
    for (const TaskInfoBean* task : player().getTaskList()) {
        if (task->getTaskState() == state && matches(task->getTaskId())) return task;
    }
    return nullptr;
}

bool isMainTask(int taskId) {
    const TaskConfig* row = ConfigUtils::getTaskConfig(taskId);
    return row && row->getType() == kMainTaskType;
}

}  // namespace

// Counts by station number, so the order of placement does not matter. With heroes on 1, 3 and 5,
// station 3 gives 2 and station 4 also gives 2.
int UserInfoUtils::getAttackPos(int station) {
    if (!Formation::isStation(station)) return 0;
    const Formation& formation = player().getUserPos();
    return static_cast<int>(std::count_if(formation.begin(), formation.end(),
                                          [&](const auto& entry) { return entry.station <= station; }));
}

int UserInfoUtils::getPriorityGoToTeamPosition() {
    // The team size can be reached while an open station is still empty, so the loop alone would
    // offer a place that may not be filled.
    if (isTeamFull()) return 0;
    for (int station = Formation::kFirstStation; station <= Formation::kLastStation; ++station) {
        if (!player().getUserPos().contains(station) && isStationOpen(station)) return station;
    }
    return 0;
}

bool UserInfoUtils::isTeamFull() {
    return player().getUserPos().size() >= ConfigUtils::getConfigConstantValue(Constant::TeamSize);
}

bool UserInfoUtils::isTeamHasOnlyOneHero() {
    return player().getUserPos().size() <= 1;
}

bool UserInfoUtils::isHeroInTeam(int heroId) {
    return player().getUserPos().stationOf(heroId).has_value();
}

int UserInfoUtils::getFormationPostion(int heroId) {
    return player().getUserPos().stationOf(heroId).value_or(-1);
}

int UserInfoUtils::computeMaxTeamHeroNum() {
    int open = 0;
    for (int station = Formation::kFirstStation; station <= Formation::kLastStation; ++station) {
        if (isStationOpen(station)) ++open;
    }
    // Both limits hold: six open stations with a team size of 5 give 5.
    return std::min(open, ConfigUtils::getConfigConstantValue(Constant::TeamSize));
}

HeroInfo* UserInfoUtils::getHeroInfoByKey(int heroId) {
    // The role is kept apart from the hero dictionary, so id 0 has to be caught before the lookup.
    return heroId == HeroInfo::kRoleId ? player().getRoleInfo() : player().getUserHeros().get(heroId);
}

// The item's type in the table decides how it is counted, and an unknown item or another type
// counts as 0. Two stacks of 99 and 20 give 119.
int UserInfoUtils::computeItemNum(int itemId) {
    const ItemConfig* row = ConfigUtils::getItemConfigById(itemId);
    if (row && row->getType() == ItemType::Equipment)
        return UserManager::getInstance()->getEquipItemNum(itemId);
    if (!row || row->getType() != ItemType::Stack) return 0;
    int64_t count = 0;
    for (const Item* item : player().getUserItem()) {
        const auto* stack = item->getId() == itemId ? dynamic_cast<const NormalItem*>(item) : nullptr;
        if (stack) count += stack->getNum();
    }
    return clampToInt(count);
}

// The pills are searched by their item id, not by the dictionary's key; an item that is no pill
// gives 0.
int UserInfoUtils::getExpFromConfig(int itemId) {
    for (const auto& [id, pill] : ConfigManager::getInstance()->getExpDanConfigDictionary()) {
        if (pill->getItemId() == itemId) return pill->getExpNum();
    }
    return 0;
}

IntMap UserInfoUtils::computeAttrsToHero(const HeroInfo* hero) {
    const HeroInfoConfig* row = ConfigUtils::getHeroInfoConfigById(hero);
    IntMap attributes;
    // Sets every type even when the hero or its row is missing, since addEquipAttrsToHero adds
    // only to types already in the map.
    for (int type = Attr::Hp; type <= Attr::Pry; ++type)
        attributes[type] = row ? row->attributeAt(type, hero->level) : 0;
    if (hero) addEquipAttrsToHero(hero, attributes);
    return attributes;
}

// Needs a hero that is not null and a map already filled with the wanted types. A worn piece that
// the item table lacks adds nothing.
void UserInfoUtils::addEquipAttrsToHero(const HeroInfo* hero, IntMap& attributes) {
    for (const auto& [slot, piece] : hero->getEquipDic()) {
        const ItemConfig* row = ConfigUtils::getItemConfigById(piece->getId());
        if (!row) continue;
        const BestWeaponConfig* best = ConfigUtils::getBestWeaponConfig(piece->getId());
        for (const int type : ConfigUtils::splitNumList(row->getEquipAttr(), ConfigConstant::S_SPLIT_STR)) {
            if (!attributes.contains(type)) continue;
            // The best-weapon share raises only this piece's bonus, and only for its matching
            // attribute. A bonus of 200 with a share of 150 becomes 200 * 1150 / 1000 = 230;
            // fractions are cut off, so 7 becomes 8.
            int64_t bonus = ConfigUtils::getAddAttrByIdAndQuality(row->getQuality(), type, piece->getValue());
            if (best && best->getBestWeaponAttr() == type)
                bonus = bonus * (best->getBestWeaponAttrPer() + kPerMille) / kPerMille;
            attributes[type] = clampToInt(attributes[type] + bonus);
        }
    }
}

int UserInfoUtils::computeHeroFight(const HeroInfo* hero, int mode) {
    if (!hero) return 0;
    const int64_t start = Tools::millisecondNow();
    // Not const, because operator[] is used below; all eight keys are present, so those reads
    // insert nothing.
    IntMap a = computeAttrsToHero(hero);
    MyLog::d("heroId %d ,computeHeroFight cost time %d", hero->getHeroId(), Tools::millisecondNow() - start);
    // Every mode other than kRootPower takes the full formula.
    const auto formula = mode == kRootPower ? FormulaUtils::computeFightLi : FormulaUtils::computeBigFightLi;
    using namespace Attr;
    MyLog::d(
        "heroId %d : hp = %d, atk = %d ,def= %d ,crt= %d ,tny= %d ,hit= %d, eva= %d ,pry= %d ; cost time %d",
        hero->getHeroId(), a[Hp], a[Atk], a[Def], a[Crt], a[Tny], a[Hit], a[Eva], a[Pry],
        Tools::millisecondNow() - start);
    return formula(a[Hp], a[Atk], a[Def], a[Crt], a[Tny], a[Hit], a[Eva], a[Pry]);
}

// Returns the whole power with the piece on, not the difference; a gain is found by subtracting
// computeHeroFight of the same hero in full mode. The hero must not be null.
int UserInfoUtils::computeEquipZhanLiAddToHero(const HeroInfo* hero, EquipItem* piece) {
    // The copy must keep its real class. A role copied as a plain HeroInfo would look up its row
    // by hero id instead of role id and get the wrong base attributes.
    const auto* role = dynamic_cast<const RoleInfo*>(hero);
    const RefPtr<HeroInfo> trial =
        role ? RefPtr<HeroInfo>(makeRef<RoleInfo>(*role)) : makeRef<HeroInfo>(*hero);
    // The piece goes on the copy, in place of what that slot held. A piece missing from the item
    // table gets slot 0 and adds no power.
    trial->getEquipDic().set(HeroInfo::slotOf(piece), piece);
    return computeHeroFight(trial, kFullPower);
}

// Each hero's power is computed before adding, so in root mode weighted sums of 100 and 64 give 10
// + 8 = 18, not the root of 164. A formation entry whose hero is missing counts as 0.
int UserInfoUtils::computeTeamFight(int mode) {
    int64_t sum = 0;
    for (const Formation::Entry& entry : player().getUserPos()) {
        const int64_t start = Tools::millisecondNow();
        const int power = computeHeroFight(getHeroInfoByKey(entry.heroId), mode);
        MyLog::d("single hero fight %d ;cost time %d", power, Tools::millisecondNow() - start);
        sum += power;
    }
    return clampToInt(sum);
}

// Takes the role and all heroes in the other player's record without looking at a formation.
int UserInfoUtils::computePlayerTeamFight(const PlayerInfo* other, int mode) {
    int64_t sum = computeHeroFight(other->getRoleInfo(), mode);
    for (const auto& [id, hero] : other->getUserHeros()) {
        const int power = computeHeroFight(hero, mode);
        MyLog::d("single hero fight %d", power);
        sum += power;
    }
    return clampToInt(sum);
}

// Follows the next ids from the given task and looks for the one in progress. In the chain 1, 2,
// 3, 4 with 3 in progress, task 1 reaches 3 and is complete, while 4 runs off the end and is not.
bool UserInfoUtils::judgeMainTaskIsComplete(int taskId) {
    const TaskInfoBean* current = findTask(TaskInfoBean::kInProgress, isMainTask);
    // With no main task in progress, every id counts as complete, even one whose award still
    // waits; judgeMainTaskIsLinQu tests for that separately.
    if (!current) return true;
    if (current->getTaskId() == taskId) return false;
    // A chain longer than its table has a cycle.
    for (size_t steps = ConfigManager::getInstance()->getTaskDictionary().size(); steps > 0; --steps) {
        const TaskConfig* row = ConfigUtils::getTaskConfig(taskId);
        if (!row) return false;
        taskId = row->getNextID();
        if (taskId == current->getTaskId()) return true;
    }
    return false;
}

bool UserInfoUtils::judgeMainTaskIsLinQu(int taskId) {
    return judgeMainTaskIsComplete(taskId) &&
           !findTask(TaskInfoBean::kClaimable, [&](int id) { return id == taskId; });
}

bool UserInfoUtils::judgeHasMainTaskIsLinQu() {
    return findTask(TaskInfoBean::kClaimable, [](int) { return true; }) != nullptr;
}

bool UserInfoUtils::judgeGuanKaIsComplete(int missionId) {
    // Only a state with stars counts: open (-1) and played without a win (0) are both incomplete.
    return ConfigManager::getInstance()->getMissionDictionary().contains(missionId) &&
           UserInfoCache::getInstance()->getGuanKaStar(missionId) > 0;
}

FunctionType UserInfoUtils::computeOpenNewFun(int oldLevel, int newLevel) {
    std::map<int, FunctionType> opened = kFeatureOpenedAt;
    for (const auto& [id, station] : ConfigManager::getInstance()->getFormationConfigDictionary()) {
        // try_emplace keeps an entry that is already there, so a feature at the same level takes
        // precedence over a station.
        opened.try_emplace(station->getLev(), FunctionType::FormationStation);
    }
    // Finds the first level above the new one, then steps back to the highest not above it. With
    // entries at 5, 10 and 15, going from 4 to 12 gives the one at 10; going from 10 to 12 gives
    // None, as 10 was open before. The test against begin() prevents stepping back when every
    // entry lies above the new level.
    auto last = opened.upper_bound(newLevel);
    return last != opened.begin() && (--last)->first > oldLevel ? last->second : FunctionType::None;
}

}  // namespace tarno
