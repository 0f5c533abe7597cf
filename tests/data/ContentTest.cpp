/*
 * Walks the configuration tables and checks that the ids, reward lists and file names in their
 * rows resolve to a row or a file, and that some numbers keep fixed relations. The fixture loads
 * the shared tables and holds references to the most used ones. Its expect helpers record a
 * failure and carry on, so one run can list many broken references; ASSERT stands where the
 * following lines could not work without the value.
 */
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "data/ConfigUtils.h"
#include "data/ErrorCode.h"
#include "engine/core/Files.h"
#include "fight/rules/ScriptedFights.h"
#include "fight/rules/TargetService.h"
#include "util/FileUtils.h"
#include "util/Numbers.h"

// The built tables, read by the game's own loaders: every reference must lead somewhere.
namespace tarno {
namespace {

using namespace ConfigUtils;
using namespace FileUtils;

class Content : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ConfigManager::getInstance()->load()); }

    template <class Record>
    static void expectRow(const Table<Record>& table, int id, std::string_view what) {
        EXPECT_TRUE(table.contains(id)) << "no " << what << " " << id;
    }
    /// 0 stands for none.
    template <class Record>
    static void expectRowOrNone(const Table<Record>& table, int id, std::string_view what) {
        if (id != 0) expectRow(table, id, what);
    }
    // Currencies are let through by id because they have no item row; the Items test keeps the two
    // sets of ids apart. An amount of 0 or less fails for both kinds.
    void expectRewards(const std::string& list) const {
        for (const PropUser* reward : splitItemUseListForStr(list)) {
            if (!RewardId::isCurrency(reward->getItemId())) expectRow(items_, reward->getItemId(), "item");
            EXPECT_GT(reward->getNum(), 0) << list;
        }
    }
    void expectLines(const std::string& list) const {
        for (const int line : splitNumList(list, ";"))
            expectRow(tables_.getJuQingDictionary(), line, "story line");
    }
    static void expectFile(const std::string& path) {
        EXPECT_TRUE(files::exists(path)) << "no file " << path;
    }
    // Role rows are accepted as HeroInfoConfig, so one loop over the result checks heroes and
    // roles alike. The role rows are added to a copy, not to the hero table.
    RefVector<HeroInfoConfig> figures() const {
        auto all = heroes_.values();
        for (const auto& role : tables_.getAllRoleDictionary().values()) all.push_back(role);
        return all;
    }

    // These references are bound when the fixture is constructed, before SetUp() loads the tables.
    // load() therefore has to fill these same table objects and not put others in their place.
    const ConfigManager& tables_ = *ConfigManager::getInstance();
    const Table<ItemConfig>& items_ = tables_.getAllItemsDictionary();
    const Table<HeroInfoConfig>& heroes_ = tables_.getAllHerosDictionary();
    const Table<SkillConfig>& skills_ = tables_.getAllSkillDictionary();
    const Table<MissionConfig>& missions_ = tables_.getMissionDictionary();
};

TEST_F(Content, EveryNamedTextAndErrorCodeHasARow) {
    // Takes the ids from the header's source text, so a new enumerator is covered without a change
    // here. The path is resolved against the working directory, so the test has to run from the
    // directory that contains Classes.
    const auto namedIn = [](const char* header) {
        const std::string source = files::read(std::filesystem::absolute(header).string()).value();
        // "Name = 12," yields 12. An enumerator is found only with an explicit unsigned value,
        // single spaces around the equals sign and a comma after the number.
        const std::regex enumerator(R"(\w = (\d+),)");
        std::vector<int> ids;
        for (std::sregex_iterator match(source.begin(), source.end(), enumerator), end; match != end;
             ++match) {
            ids.push_back(leadingInt(match->str(1)));
        }
        // Without this check, a header whose layout no longer matches the pattern would let the
        // test pass having compared nothing.
        EXPECT_FALSE(ids.empty()) << header;
        return ids;
    };
    for (const int id : namedIn("Classes/data/Text.h"))
        expectRow(tables_.getLanguageDictionary(), id, "text");
    for (const int code : namedIn("Classes/data/ErrorCode.h")) {
        if (code != ErrorCode::Success) expectRow(tables_.getErrorCodeDictionary(), code, "error text");
    }
}

TEST_F(Content, HeroesAndSkills) {
    for (const HeroInfoConfig* hero : figures()) {
        expectRowOrNone(skills_, hero->getSkillId(), "skill");
        expectRowOrNone(items_, hero->getSellItemId(), "item");
        expectRowOrNone(tables_.getBestWeaponDictionary(), hero->getBestWeaponId(), "best weapon");
    }
    for (const SkillConfig* skill : skills_.values()) {
        SCOPED_TRACE(skill->getId());
        expectRowOrNone(skills_, skill->getLevUpId(), "skill");
        // A skill that leads to a next level also needs a price for the step, and that price must
        // name a real item.
        if (skill->getLevUpId() != 0) {
            ASSERT_TRUE(getPropUserForSkillLevelUp(skill));
            expectRow(items_, getPropUserForSkillLevelUp(skill)->getItemId(), "item");
        }
        // The target id is looked up in one of two tables: combo skills have a target table of
        // their own.
        EXPECT_TRUE(skill->getCombos() ? tables_.getCombosTargetDictionary().contains(skill->getTarget())
                                       : tables_.getTargetDictionary().contains(skill->getTarget()));
        EXPECT_GE(skill->getHitCount(), 1);
        for (const BufferEffect* effect : skill->getBufferEffectList()) {
            expectRow(tables_.getSkillBufferDictionary(), effect->getEffectId(), "buff");
        }
    }
    expectRow(skills_, getConfigConstantValue(Constant::NormalAttackSkill), "skill");
    // With n rows under distinct keys, finding each level from 1 to n proves that there is neither
    // a gap nor a stray key. The hero table must cover at least the same levels.
    for (int level = 1; level <= std::ssize(tables_.getAllRoleExpDictionary()); ++level) {
        expectRow(tables_.getAllRoleExpDictionary(), level, "role level");
        expectRow(tables_.getAllHeroExpDictionary(), level, "hero level");
    }
}

TEST_F(Content, Items) {
    for (const ItemConfig* item : items_.values()) {
        SCOPED_TRACE(item->getId());
        // Reward lists tell currencies from items by id alone, so an id that was both would never
        // be looked up as an item.
        EXPECT_FALSE(RewardId::isCurrency(item->getId()));
        // The two must agree in both directions: artifact quality outside the artifact slot fails,
        // and so does another quality inside it.
        EXPECT_EQ(item->getQuality() == Quality::Artifact, item->getSubType() == EquipSlot::Artifact);
        expectRowOrNone(tables_.getAllExchangeAttrDictionary(), item->getExchangeFromId(), "recipe");
        expectRowOrNone(tables_.getAllExchangeAttrDictionary(), item->getExchangeToId(), "recipe");
        // Each attribute type that the item lists must give a bonus at level 1 for its quality. A
        // type without a bonus yields 0 and fails.
        for (const int type : splitNumList(item->getEquipAttr(), ",")) {
            EXPECT_GT(getAddAttrByIdAndQuality(item->getQuality(), type, 1), 0);
        }
    }
    // Plain counting visits each id between the two enumerators, so this range may have no gap in
    // the table.
    for (int id = Item::WhiteSoul; id <= Item::ArtifactShard; ++id) expectRow(items_, id, "item");
    for (const ExchangeConfig* recipe : tables_.getAllExchangeAttrDictionary().values()) {
        // Both columns use the reward list format, so joining them with a semicolon checks them in
        // one pass.
        expectRewards(recipe->getConsume() + ";" + recipe->getOutput());
    }
    for (const int weapon : tables_.getBestWeaponDictionary().keys()) expectRow(items_, weapon, "item");
    for (const Expdan* pill : tables_.getExpDanConfigDictionary().values())
        expectRow(items_, pill->getItemId(), "item");
}

// Follows the unlock links with a stack that starts at mission 11. Each mission taken off pushes
// its successor and its chapter's special mission, until nothing new turns up.
TEST_F(Content, EveryMissionCanBeReachedFromTheFirst) {
    std::set<int> reached;
    for (std::vector<int> open{11}; !open.empty();) {
        const int id = open.back();
        open.pop_back();
        // 0 means that nothing is unlocked. insert() gives false for an id met before, which also
        // ends the walk when missions unlock each other in a circle.
        if (id == 0 || !reached.insert(id).second) continue;
        const MissionConfig* mission = getMissionConfig(id);
        ASSERT_TRUE(mission) << id;
        const RaidBigMapConfig* chapter = getRaidBigMapConfig(mission->getBigMapId());
        ASSERT_TRUE(chapter) << id;
        // The link has to hold both ways: the mission names its chapter, and the chapter lists the
        // mission.
        EXPECT_THAT(chapter->getMissionArr(), testing::Contains(id));
        open.insert(open.end(), {mission->getOpenMission(), chapter->getOpenSpecialMission()});
        expectRewards(mission->getItemDrop());
        expectLines(mission->getFightPreDialogues());
        expectLines(mission->getFightAftDialogues());
    }
    // Each id in the set was found in the table above, so equal counts mean that no mission row is
    // unreachable.
    EXPECT_EQ(reached.size(), missions_.size());
    // The walk looks only at the ids it arrives at; this loop covers the remaining ids that a
    // chapter lists.
    for (const RaidBigMapConfig* chapter : tables_.getRaidDictionary().values()) {
        for (const int mission : chapter->getMissionArr()) expectRow(missions_, mission, "mission");
    }
}

TEST_F(Content, TasksStoryAndGuide) {
    for (const TaskConfig* task : tables_.getTaskDictionary().values()) {
        expectRowOrNone(tables_.getTaskDictionary(), task->getNextID(), "task");
        expectRowOrNone(missions_, task->getTaskUnit(), "mission");
        expectRewards(task->getTaskItem());
    }
    for (const JuQingConfig* line : tables_.getJuQingDictionary().values()) {
        // Only a positive id refers to a hero row; 0 and negative ids are valid here without one.
        if (line->getSayerId() > 0) expectRow(heroes_, line->getSayerId(), "hero");
        for (const int comment : line->getSpitlArray())
            expectRow(tables_.getDanMuDictionary(), comment, "comment");
    }
    constexpr int kTalkStep = 1;
    const auto& steps = tables_.getGuideDictionary();
    for (const GuideConfig* step : steps.values()) {
        expectRowOrNone(steps, step->getNextGuideId(), "guide step");
        expectRowOrNone(steps, step->getMustOpenGuideId(), "guide step");
        expectRowOrNone(missions_, step->getMustPassMissionId(), "mission");
        expectRow(tables_.getMainGuideDictionary(), step->getMainGuideId(), "guide chain");
        // The dialogue column is checked as story line ids for talk steps alone; other step types
        // may hold something else there.
        if (step->getType() == kTalkStep) expectLines(step->getDialogueIds());
    }
    // Steps name their chain above, and chains name their first step here, so a break on either
    // side shows.
    for (const MainGuideConfig* chain : tables_.getMainGuideDictionary().values()) {
        expectRow(steps, chain->getStartGuideId(), "guide step");
    }
}

// A damage number rises from above its fighter: from the top row it reaches the bars at the screen's top, and
// a wide one covers the next fighter of its row. The first battle that a player sees keeps clear of both.
TEST_F(Content, TheProloguesNumbersStayApart) {
    // Stations count from 1 in groups of three: stations 1, 2 and 3 give rows 0, 1 and 2, and
    // station 4 gives row 0 again. The top row is thus that of stations 2, 5 and 8.
    const auto rowOf = [](int station) { return (station - 1) % 3; };
    constexpr int kTopRow = 1;
    const RefPtr<FightReceiveInfo> report = reportOf(ScriptedFight::Prologue);
    ASSERT_TRUE(report);
    // Fight messages name a fighter by key only, so each fighter's row is noted here for the
    // lookup below.
    std::map<int, int> rows;
    for (const auto& fighter : report->getHeroArr()) {
        EXPECT_NE(rowOf(fighter->getPosition()), kTopRow) << fighter->getHeroKey();
        rows[fighter->getHeroKey()] = rowOf(fighter->getPosition());
    }
    int turn = 0;
    for (const auto& round : report->getFightRoundData()) {
        // Counted before combos are skipped, so the number in a failure message is the round's
        // true place in the report.
        ++turn;
        // A combo's blows land one after another.
        if (round->getIsLianJi()) continue;
        // The set is new for each round and holds rows, not fighters: two messages in one row fail
        // whether they strike one fighter twice or two neighbours.
        std::set<int> struck;
        for (const auto& message : round->getFightMsgArr()) {
            const int row = rows[message->getFightHeroKey()];
            EXPECT_TRUE(struck.insert(row).second) << "turn " << turn << " strikes row " << row << " twice";
        }
    }
}

TEST_F(Content, RewardsAndGoods) {
    for (const auto& row : tables_.getOnLineRewardDictionary().values()) expectRewards(row->getReward());
    for (const auto& row : tables_.getLoginRewardDictionary().values()) expectRewards(row->getReward());
    for (const auto& row : tables_.getDailyActivityConfigDictionary().values())
        expectRewards(row->getTaskReward());
    for (const auto& row : tables_.getShopConfigDictionary().values())
        expectRow(items_, row->getgoodsId(), "item");
    for (const auto& row : tables_.getZhuoYaoNpcDictionary().values())
        expectRow(heroes_, row->getHeroId(), "hero");
    for (const auto& row : tables_.getWorldBossDictionary().values()) {
        // The boss has no separate hero column: its own id must also be a hero id.
        expectRow(heroes_, row->getId(), "hero");
        expectRow(skills_, truncateToInt(row->getSkillId()), "skill");
    }
    for (const DuiHuanConfig* goods : tables_.getPrestigeExchangeDictionary().values()) {
        const int id = goods->getGoodsId();
        // The goods type selects the table: hero goods are looked up among the heroes, and goods
        // of other types among the items.
        EXPECT_TRUE(goods->getType() == GoodsType::Hero ? heroes_.contains(id) : items_.contains(id)) << id;
        expectRewards(goods->getNeedSoul());
    }
    for (const vipgiftConfig* gift : tables_.getVipgiftConfigDictionary().values()) {
        for (const NormalItem* item : gift->getRewardItems()) expectRow(items_, item->getId(), "item");
    }
    // A VIP level is complete only with a row of the same number in each of these three tables.
    for (const int level : tables_.getVipLevelConfigDictionary().keys()) {
        expectRow(tables_.getVipgiftConfigDictionary(), level, "VIP gift");
        expectRow(tables_.getVipIntroduceConfigDictionary(), level, "VIP description");
        expectRow(tables_.getVipNumConfigDictionary(), level, "VIP allowance");
    }
}

TEST_F(Content, TheNumbersThatTheGameAndTheServerAgreeOnHold) {
    EXPECT_EQ(getConfigConstantValue(Constant::TeamSize), 5);
    const int bag = getConfigConstantValue(Constant::BagCapacity);
    // Only a positive multiple of 20 passes: 40 does, 50 does not.
    EXPECT_TRUE(bag > 0 && bag % 20 == 0) << bag;
    const SkillConfig* strike = skills_.get(getConfigConstantValue(Constant::NormalAttackSkill));
    ASSERT_TRUE(strike);
    EXPECT_FALSE(strike->getCombos());
    EXPECT_THAT(strike->getBufferEffectList(), testing::IsEmpty());
    ASSERT_TRUE(getTargetConfig(strike->getTarget()));
    EXPECT_EQ(getTargetConfig(strike->getTarget())->getTarget(), TargetKind::Single);

    // Normal chapters are 10, 30, 50 and so on, each with its elite twin 10 above it.
    const auto& chapters = tables_.getRaidDictionary();
    for (const int chapter : chapters.keys()) {
        // Chapter 40 is traced back to 30, while 30 stays as it is; the result must leave 10 when
        // divided by 20. Both twins are then looked up from either one, so a chapter without its
        // partner fails.
        const int normal = chapter % 20 == 0 ? chapter - 10 : chapter;
        EXPECT_EQ(normal % 20, 10) << chapter;
        expectRow(chapters, normal, "chapter");
        expectRow(chapters, normal + 10, "chapter");
    }
    // The reachability test starts its walk at this mission, so it must exist and belong to the
    // first normal chapter.
    ASSERT_TRUE(getMissionConfig(11));
    EXPECT_EQ(getMissionConfig(11)->getBigMapId(), 10);

    // The star thresholds rise from 0, in file order.
    std::vector<int> thresholds;
    for (const StarConfig* star : tables_.getStarDictionary().values())
        thresholds.push_back(star->getHpCoe());
    ASSERT_FALSE(thresholds.empty());
    EXPECT_EQ(thresholds.front(), 0);
    // Searches for a neighbouring pair whose left value is not the smaller. Finding none means
    // strictly rising, so 0, 30, 30 fails as well as 0, 50, 30.
    EXPECT_TRUE(std::ranges::adjacent_find(thresholds, std::greater_equal<>()) == thresholds.end());
}

TEST_F(Content, FilesThatTablesNameExist) {
    for (const HeroInfoConfig* hero : figures()) {
        // One image name leads to four pictures, and each path function must find its own.
        for (const auto pathOf : {generateHeroImagePath, generateHeroBanShenImagePath,
                                  generateTouXiangImagePath, generateRoundHeroTxImgPath}) {
            expectFile(pathOf(hero->getImg()));
        }
    }
    for (const RoleInfoConfig* role : tables_.getAllRoleDictionary().values()) {
        // Passed because the function takes it; this test does not look at what it holds
        // afterwards.
        std::string armature;
        expectFile(generateBreathAnimPath(role->getRoleId(), armature));
        expectFile("createrole/" + role->getNameImg() + ".png");
    }
    for (const SkillConfig* skill : skills_.values()) {
        // These three columns are optional. Without the check, an empty icon name would look for
        // "skillicon/.png".
        if (!skill->getIconImg().empty()) expectFile("skillicon/" + skill->getIconImg() + ".png");
        if (!skill->getNameImg().empty()) expectFile(generateSkillNameImagePath(skill->getNameImg()));
        if (!skill->getSkillAnim().empty()) expectFile(generateSkillAnimPath(skill->getSkillAnim()));
    }
    for (const RaidBigMapConfig* chapter : tables_.getRaidDictionary().values()) {
        expectFile(generateMapImgPath(chapter->getBigMap()));
        expectFile(generateMicroMapImgPath(chapter->getSmallMap()));
        expectFile(generateMapTitleImgPath(chapter->getTitleMap()));
        expectFile("raid/" + chapter->getIconName() + ".png");
    }
    for (const auto& row : items_.values()) expectFile(generateItemImagePath(row->getImg()));
    for (const auto& row : missions_.values()) expectFile("raidPopUp/" + row->getIconImg() + ".png");
    for (const auto& row : tables_.getSkillBufferDictionary().values())
        expectFile(generateBufferAnimPath(row->getBufferAnim()));
    for (const auto& row : tables_.getLoadAnimArray()) expectFile(generateLoadAnimPath(row->getAnimStr()));
    // This column already holds the whole path, so nothing is put around it.
    for (const auto& row : tables_.getMailDictionary().values()) expectFile(row->getIconName());
    for (const auto& row : tables_.getPrestigeExchangeDictionary().values())
        expectFile("common/" + row->getImgPath() + ".png");
    // The picture is named after the row's key and not after a column: key 3 needs
    // daily/pic_task_3.png.
    for (const int task : tables_.getDailyActivityConfigDictionary().keys())
        expectFile(formatText("daily/pic_task_%d.png", task));
}

}  // namespace
}  // namespace tarno
