/*
 * Turns configuration XML into typed records, so that the rest of the game works with rows and not
 * with markup. A table reader takes a path and returns an optional: a value holds the parsed rows,
 * and an empty one means that the file could not be used. ConfigManager::load() passes such
 * readers as function pointers, moves each value into its own member and stops at the first empty
 * result. The rows come back by value, so the caller decides how long they live.
 */
#pragma once

#include <memory>

#include "data/CampaignRecords.h"
#include "data/HeroRecords.h"
#include "data/ServiceRecords.h"
#include "data/Table.h"

// Declared by name only, which keeps TinyXML out of the files that include this header. Code that
// lets the pointer from getDocument() be destroyed needs the full type, because std::unique_ptr
// deletes the document there.
class TiXmlDocument;

/// One reader for each table. A file that is missing or malformed gives nothing and is reported.
namespace tarno::ConfigFromXml {

// The caller owns the document and must keep it while it uses elements from it, since TinyXML
// nodes belong to their document.
std::unique_ptr<TiXmlDocument> getDocument(const std::string& path);

// Selects how getGonggaoXmlConfig() takes its source: 1 as the markup itself, 2 as the path of a
// file. The enum is unscoped, so its values pass as the int parameter without a cast.
enum MarkupSource : int { MarkupText = 1, MarkupFile };
/// Reads the elements of a rich text from markup or from a file; nothing when that is empty or malformed.
MaybeTable<gonggaoRichtextConfig> getGonggaoXmlConfig(const std::string& source, int type);

// ConfigManager's read() expects exactly this shape of function, so a further parameter would stop
// it from compiling there, even one with a default value.
MaybeTable<ItemConfig> readAllItemsConfigInfo(const std::string& path);
MaybeTable<HeroInfoConfig> readAllHerosConfigInfo(const std::string& path);
MaybeTable<RoleInfoConfig> readAllRoleConfigInfo(const std::string& path);
MaybeTable<HeroExpConfig> readAllHeroExpConfigInfo(const std::string& path);
MaybeTable<RoleExpConfig> readAllRoleExpConfigInfo(const std::string& path);
MaybeTable<SkillLevUpConfig> readAllSkillLevUpConfig(const std::string& path);
MaybeTable<SkillConfig> readAllSkillConfigInfo(const std::string& path);
// ConfigUtils looks these rows up by quality * 1000 + level, so they have to be filed under that
// key.
MaybeTable<EquipAttrConfig> readAllEquipAttrConfigInfo(const std::string& path);
MaybeTable<ExchangeConfig> readAllExchangeAttrConfigInfo(const std::string& path);
MaybeTable<FrameConfig> readAllFrameConfigInfo(const std::string& path);
MaybeTable<FormationConfig> readFormationConfig(const std::string& path);
MaybeTable<SkillBufferConfig> readSkillBufferConfig(const std::string& path);
MaybeTable<BestWeaponConfig> readBestWeaponConfig(const std::string& path);
MaybeTable<CombosTargetConfig> readCombosTargetConfig(const std::string& path);
MaybeTable<TargetConfig> readTargetConfig(const std::string& path);
MaybeTable<Expdan> readExpDanConfig(const std::string& path);

MaybeTable<RaidBigMapConfig> readRaidBigMapConfigInfo(const std::string& path);
MaybeTable<MissionConfig> readMissionConfigInfo(const std::string& path);
MaybeTable<MoniConfig> readMoniConfig(const std::string& path);
MaybeTable<DanMuConfig> readDanMuConfig(const std::string& path);
MaybeTable<VS_JQconfig> readVS_JQConfig(const std::string& path);
MaybeTable<JuQingConfig> readJuQingConfig(const std::string& path);
MaybeTable<DuihuaConfig> readDuihuaConfig(const std::string& path);
MaybeTable<SplitConfig> readSplitConfig(const std::string& path);
MaybeTable<GuideConfig> readGuideConfig(const std::string& path);
MaybeTable<MainGuideConfig> readMainGuideConfig(const std::string& path);
MaybeTable<TaskConfig> readTaskConfig(const std::string& path);
MaybeTable<onLineRewardConfig> readOnLineRewardConfig(const std::string& path);
MaybeTable<zhuoyaoNpcConfig> readZhuoYaoNpcConfig(const std::string& path);
MaybeTable<LoginRewardConfig> readLoginRewardConfig(const std::string& path);
MaybeTable<worldBossConfig> readWorldBossConfig(const std::string& path);
// ConfigUtils::pingStar() takes the key of a row as the number of stars.
MaybeTable<StarConfig> readStarConfig(const std::string& path);
MaybeTable<xiTianQuJingConfig> readXiTianQuJingConfig(const std::string& path);
MaybeTable<DailyActivityConfig> readDailyActivity(const std::string& path);
MaybeTable<onLineRewardConfig> readZhuoYaoRewardConfig(const std::string& path);

MaybeTable<ServerConfig> readServerConfigInfo(const std::string& path);
MaybeTable<GlobalConfig> readConstantConfigInfo(const std::string& path);
MaybeTable<FormulaConfig> readAllFormulaConfig(const std::string& path);
MaybeTable<ErrorCodeConfig> readErrorCodeConfigInfo(const std::string& path);
// The names come as a plain list, not as a table with ids.
std::optional<RefVector<RanSurNameConfig>> readRanNameConfigInfo(const std::string& path);
std::optional<RefVector<RanSurNameConfig>> readRanSurNameConfigInfo(const std::string& path);
MaybeTable<LanguageConfig> readAllLanguageConfigInfo(const std::string& path);
MaybeTable<DuiHuanConfig> readExchangeListConfig(const std::string& path);
MaybeTable<MailConfig> readMailConfig(const std::string& path);
MaybeTable<LoadHintConfig> readLoadHintConfig(const std::string& path);
std::optional<RefVector<LoadAnimConfig>> readLoadAnimConfig(const std::string& path);
MaybeTable<chongZhiConfig> readChongZhiConfig(const std::string& path);
MaybeTable<radioConfig> readRadioConfig(const std::string& path);
MaybeTable<shopConfig> readshopConfig(const std::string& path);
MaybeTable<vipgiftConfig> readVipGiftConfig(const std::string& path);
MaybeTable<vipIntroduceConfig> readVipIntroduceConfig(const std::string& path);
MaybeTable<vipLevelConfig> readVipLevelConfig(const std::string& path);
MaybeTable<vipNumConfig> readVipNumConfig(const std::string& path);
MaybeTable<UrlConfig> readUrlConfig(const std::string& path);
MaybeTable<MulConfig> readMulConfigInfo(const std::string& path);

}  // namespace tarno::ConfigFromXml
