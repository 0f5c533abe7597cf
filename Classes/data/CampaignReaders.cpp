/*
 * Reads the tables for missions, dialogues, guides, tasks, rewards and bosses into typed rows.
 * Each reader pairs the column names with setters in a `Columns` list and leaves the parsing to
 * `readTable`. Tables without an "id" column also name the getter of the field that stands in for
 * it. Where a plain setter is not enough, a small function takes the column's text instead, and
 * `derive` fills a field that depends on another one. The readers share no state and can be called
 * in any order.
 */
#include "data/ConfigFromXml.h"
#include "data/ConfigUtils.h"
#include "data/TableReader.h"

namespace tarno::ConfigFromXml {
namespace {

// Splits the text while the row is being read, with the same separator as the missions of the big
// map.
void readComments(JuQingConfig& line, std::string_view text) {
    line.setSpitlArray(ConfigUtils::splitNumList(text, ConfigConstant::B_SPLIT_STR));
}

/// Unlike other flags this one is a number, so "true" is false.
void readIsBreak(MainGuideConfig& chain, std::string_view text) {
    // Any number but 0 is true, so "2" counts the same as "1".
    chain.setIsBreak(leadingInt(text) != 0);
}

/// The boss's columns are floats, but their fractions are dropped.
auto wholeNumber(void (worldBossConfig::*setter)(float)) {
    // The setter is captured by value, so the returned function can be kept in the column list
    // after this call. A text of "12.9" is stored as 12.0. A float holds whole numbers exactly
    // only up to 16777216; above that, neighbouring values can merge.
    return [setter](worldBossConfig& boss, std::string_view text) {
        (boss.*setter)(static_cast<float>(leadingInt(text)));
    };
}

}  // namespace

MaybeTable<RaidBigMapConfig> readRaidBigMapConfigInfo(const std::string& path) {
    // Columns and setters do not always share a name: "mission" fills `setMissions` and "lev"
    // fills `setNeedGreed`. To follow a value from the table into the game, start from this list.
    const Columns<RaidBigMapConfig> columns{
        {"id", &RaidBigMapConfig::setId},
        {"name", &RaidBigMapConfig::setName},
        {"mission", &RaidBigMapConfig::setMissions},
        {"smallMap", &RaidBigMapConfig::setSmallMap},
        {"bigMap", &RaidBigMapConfig::setBigMap},
        {"titleMap", &RaidBigMapConfig::setTitleMap},
        {"iconName", &RaidBigMapConfig::setIconName},
        {"openSpecialMission", &RaidBigMapConfig::setOpenSpecialMission},
        {"lev", &RaidBigMapConfig::setNeedGreed},
    };
    // The missions are kept twice, as the column's text and as a list of numbers. The list is made
    // from the finished row, because it needs the text that the "mission" column has put there.
    return derive(readTable(path, columns), [](RaidBigMapConfig& row) {
        row.setMissionArr(ConfigUtils::splitNumList(row.getMissions(), ConfigConstant::B_SPLIT_STR));
    });
}

MaybeTable<MissionConfig> readMissionConfigInfo(const std::string& path) {
    // The column names are matched as text, so their spelling, "isVictiorySkip" included, must
    // stay the same as in the table.
    const Columns<MissionConfig> columns{
        {"id", &MissionConfig::setId},
        {"name", &MissionConfig::setName},
        {"special", &MissionConfig::setSpecial},
        {"itemDrop", &MissionConfig::setItemDrop},
        {"icon", &MissionConfig::setIconImg},
        {"missionFight", &MissionConfig::setMissionFight},
        {"exp", &MissionConfig::setExp},
        {"money", &MissionConfig::setMoney},
        {"fightPreDialogues", &MissionConfig::setFightPreDialogues},
        {"fightAftDialogues", &MissionConfig::setFightAftDialogues},
        {"missionSkipFlag", &MissionConfig::setMissionSkipFlag},
        {"isVictiorySkip", &MissionConfig::setIsVictiorySkip},
        {"openMission", &MissionConfig::setOpenMission},
        {"bigMapId", &MissionConfig::setBigMapId},
    };
    return readTable(path, columns);
}

MaybeTable<MoniConfig> readMoniConfig(const std::string& path) {
    const Columns<MoniConfig> columns{{"id", &MoniConfig::setId}, {"value", &MoniConfig::setValue}};
    return readTable(path, columns);
}

MaybeTable<DanMuConfig> readDanMuConfig(const std::string& path) {
    // Here "spitl" goes straight to its setter; only the table read by `readJuQingConfig` has it
    // split on the way in.
    const Columns<DanMuConfig> columns{{"id", &DanMuConfig::setId}, {"spitl", &DanMuConfig::setSpitl}};
    return readTable(path, columns);
}

MaybeTable<VS_JQconfig> readVS_JQConfig(const std::string& path) {
    const Columns<VS_JQconfig> columns{
        {"BANK_ID", &VS_JQconfig::setbank_Id}, {"LEVEL", &VS_JQconfig::setLevel},
        {"ZHANLI", &VS_JQconfig::setZhanli},   {"NAME", &VS_JQconfig::setName},
        {"HERO_ID", &VS_JQconfig::setHero_Id}, {"F_UNIT", &VS_JQconfig::setF_unit},
    };
    // The hero's ID stands in for the missing "id" column. "BANK_ID" is stored like any other
    // value and does not identify the row.
    return readTable(path, columns, &VS_JQconfig::getHero_Id);
}

MaybeTable<JuQingConfig> readJuQingConfig(const std::string& path) {
    // Four columns go to setters; "spitl" goes through `readComments`, so the row receives a
    // finished list and no text to split later.
    const Columns<JuQingConfig> columns{
        {"id", &JuQingConfig::setId},
        {"sayerId", &JuQingConfig::setSayerId},
        {"position", &JuQingConfig::setPosition},
        {"content", &JuQingConfig::setContent},
        {"spitl", readComments},
    };
    return readTable(path, columns);
}

MaybeTable<DuihuaConfig> readDuihuaConfig(const std::string& path) {
    // Close to the table above, but with a "type" in place of the "position", and with "spitl"
    // going unsplit to `setSpit1`.
    const Columns<DuihuaConfig> columns{
        {"id", &DuihuaConfig::setId},           {"type", &DuihuaConfig::setType},
        {"sayerId", &DuihuaConfig::setSayerId}, {"content", &DuihuaConfig::setContent},
        {"spitl", &DuihuaConfig::setSpit1},
    };
    return readTable(path, columns);
}

MaybeTable<SplitConfig> readSplitConfig(const std::string& path) {
    const Columns<SplitConfig> columns{{"id", &SplitConfig::setId}, {"spitl", &SplitConfig::setSpitl}};
    return readTable(path, columns);
}

MaybeTable<GuideConfig> readGuideConfig(const std::string& path) {
    // Several columns hold IDs of other guides, missions or dialogues. They are only stored here,
    // with no check that the target exists, so a wrong ID shows up only where it is used. The
    // column "isNextNeedWaitNotify" fills `setIsNeedWaitNotify`.
    const Columns<GuideConfig> columns{
        {"guideId", &GuideConfig::setGuideId},
        {"type", &GuideConfig::setType},
        {"nextGuideId", &GuideConfig::setNextGuideId},
        {"mainGuideId", &GuideConfig::setMainGuideId},
        {"dialogueIds", &GuideConfig::setDialogueIds},
        {"mustOpenGuideId", &GuideConfig::setMustOpenGuideId},
        {"layerId", &GuideConfig::setLayerId},
        {"mustPassMissionId", &GuideConfig::setMustPassMissionId},
        {"shadeType", &GuideConfig::setShadeType},
        {"shadeInfo", &GuideConfig::setShadeInfo},
        {"gestureDirection", &GuideConfig::setGestureDirection},
        {"markerCenterX", &GuideConfig::setMarkerCenterX},
        {"markerCenterY", &GuideConfig::setMarkerCenterY},
        {"isNextNeedWaitNotify", &GuideConfig::setIsNeedWaitNotify},
        {"isCanSkip", &GuideConfig::setIsCanSkip},
        {"guideRoleDirection", &GuideConfig::setGuideRoleDirection},
        {"guideRolePos", &GuideConfig::setGuideRolePos},
    };
    return readTable(path, columns, &GuideConfig::getGuideId);
}

MaybeTable<MainGuideConfig> readMainGuideConfig(const std::string& path) {
    // The two flags are read by different rules: "isIndependenceGuide" by way of its setter,
    // "isBreak" as a number through `readIsBreak`. Moving "isBreak" to a plain setter would change
    // which texts count as true.
    const Columns<MainGuideConfig> columns{
        {"mainGuideId", &MainGuideConfig::setMainGuideId},
        {"startGuideId", &MainGuideConfig::setStartGuideId},
        {"nextMainGuideId", &MainGuideConfig::setNextMainGuideId},
        {"isIndependenceGuide", &MainGuideConfig::setIsIndependenceGuide},
        {"isBreak", readIsBreak},
    };
    return readTable(path, columns, &MainGuideConfig::getMainGuideId);
}

MaybeTable<TaskConfig> readTaskConfig(const std::string& path) {
    // The text in "nextID" names a following task; the reader neither looks it up nor orders the
    // rows by it.
    const Columns<TaskConfig> columns{
        {"id", &TaskConfig::setId},
        {"nextID", &TaskConfig::setNextID},
        {"taskName", &TaskConfig::setTaskName},
        {"type", &TaskConfig::setType},
        {"describe", &TaskConfig::setDescribe},
        {"taskCondition", &TaskConfig::setTaskCondition},
        {"taskUnit", &TaskConfig::setTaskUnit},
        {"taskExp", &TaskConfig::setTaskExp},
        {"taskMoney", &TaskConfig::setTaskMoney},
        {"taskPopularity", &TaskConfig::setTaskPopularity},
        {"taskItem", &TaskConfig::setTaskItem},
    };
    return readTable(path, columns);
}

// Also does the work of `readZhuoYaoRewardConfig`, so a column changed here changes for both
// tables.
MaybeTable<onLineRewardConfig> readOnLineRewardConfig(const std::string& path) {
    const Columns<onLineRewardConfig> columns{
        {"id", &onLineRewardConfig::setId},
        {"time", &onLineRewardConfig::setTime},
        {"reward", &onLineRewardConfig::setReward},
    };
    return readTable(path, columns);
}

MaybeTable<zhuoyaoNpcConfig> readZhuoYaoNpcConfig(const std::string& path) {
    // The table speaks of an NPC, the row of a hero: "npc_id" fills `setHeroId` and "name" fills
    // `setHeroName`.
    const Columns<zhuoyaoNpcConfig> columns{
        {"id", &zhuoyaoNpcConfig::setId},
        {"npc_id", &zhuoyaoNpcConfig::setHeroId},
        {"name", &zhuoyaoNpcConfig::setHeroName},
    };
    return readTable(path, columns);
}

MaybeTable<LoginRewardConfig> readLoginRewardConfig(const std::string& path) {
    const Columns<LoginRewardConfig> columns{{"day", &LoginRewardConfig::setDay},
                                             {"reward", &LoginRewardConfig::setReward}};
    // The table has no "id", so the day identifies the row.
    return readTable(path, columns, &LoginRewardConfig::getDay);
}

MaybeTable<worldBossConfig> readWorldBossConfig(const std::string& path) {
    // The ten columns from "hp" to "position" go through `wholeNumber`, since their setters take a
    // float. That includes "skillid" and "position", so code that needs them as integers has to
    // convert them back.
    const Columns<worldBossConfig> columns{
        {"id", &worldBossConfig::setId},
        {"name", &worldBossConfig::setName},
        {"lv", &worldBossConfig::setLevel},
        {"hp", wholeNumber(&worldBossConfig::setHp)},
        {"atk", wholeNumber(&worldBossConfig::setAtk)},
        {"def", wholeNumber(&worldBossConfig::setDef)},
        {"crt", wholeNumber(&worldBossConfig::setCrt)},
        {"tny", wholeNumber(&worldBossConfig::setTny)},
        {"hit", wholeNumber(&worldBossConfig::setHit)},
        {"eva", wholeNumber(&worldBossConfig::setEva)},
        {"pry", wholeNumber(&worldBossConfig::setPry)},
        {"skillid", wholeNumber(&worldBossConfig::setSkillId)},
        {"position", wholeNumber(&worldBossConfig::setPosition)},
    };
    return readTable(path, columns);
}

MaybeTable<StarConfig> readStarConfig(const std::string& path) {
    const Columns<StarConfig> columns{{"star_num", &StarConfig::setStarNum},
                                      {"hpcoe", &StarConfig::setHpCoe}};
    // Rows go by their number of stars, which lets the coefficient be found from a star count.
    return readTable(path, columns, &StarConfig::getStarNum);
}

MaybeTable<xiTianQuJingConfig> readXiTianQuJingConfig(const std::string& path) {
    const Columns<xiTianQuJingConfig> columns{
        {"id", &xiTianQuJingConfig::setId},
        {"time", &xiTianQuJingConfig::setTime},
        {"moneycoe", &xiTianQuJingConfig::setMoneyCoe},
        {"swcoe", &xiTianQuJingConfig::setswCoe},
        {"probup", &xiTianQuJingConfig::setProbUp},
        {"probdown", &xiTianQuJingConfig::setProbDown},
    };
    return readTable(path, columns);
}

MaybeTable<DailyActivityConfig> readDailyActivity(const std::string& path) {
    // Some names change on the way: "task_num" fills `setTaskTimes` and "openlev" fills
    // `setOpenLv`.
    const Columns<DailyActivityConfig> columns{
        {"id", &DailyActivityConfig::setId},
        {"task_name", &DailyActivityConfig::setTaskName},
        {"task_des", &DailyActivityConfig::setTaskDes},
        {"task_num", &DailyActivityConfig::setTaskTimes},
        {"reward", &DailyActivityConfig::setTaskReward},
        {"exp", &DailyActivityConfig::setTaskExp},
        {"openlev", &DailyActivityConfig::setOpenLv},
    };
    return readTable(path, columns);
}

// The row type and columns are those of the online rewards; only the path differs. The type
// therefore does not tell the two tables apart, and the caller has to keep them separate.
MaybeTable<onLineRewardConfig> readZhuoYaoRewardConfig(const std::string& path) {
    return readOnLineRewardConfig(path);
}

}  // namespace tarno::ConfigFromXml
