/*
 * Keeps the parsed game tables together as members of one object, most of them addressed by an
 * integer id. load() fills them through the readers of ConfigFromXml, and ConfigUtils then looks
 * rows up through the getters of the shared instance. load() must have succeeded before such
 * lookups can find their rows.
 */
#pragma once

#include "data/CampaignRecords.h"
#include "data/HeroRecords.h"
#include "data/ServiceRecords.h"
#include "data/Table.h"

namespace tarno {

/// Holds the game tables, which are read once and not changed afterwards.
class ConfigManager {
public:
    // Gives the instance that ConfigUtils reads from. Another ConfigManager can be loaded by
    // itself, but its tables do not reach those lookups, and load() leaves the analytics names
    // alone for it.
    static ConfigManager* getInstance();

    /// Reads every table unless that is done already. A missing or malformed file stops it: the file and
    /// line are reported and the result is false.
    bool load();
    // Stays false after a failed load(), even though the tables read before the failure are
    // already filled.
    bool isLoaded() const { return loaded_; }

    PROPERTY(Table<ServerConfig>, ServerDictionary);
    PROPERTY(Table<ErrorCodeConfig>, ErrorCodeDictionary);
    PROPERTY(Table<GlobalConfig>, ConstantConfigDictionary);
    PROPERTY(Table<FormulaConfig>, AllFormulaDictionary);
    PROPERTY(Table<HeroInfoConfig>, AllHerosDictionary);
    // The two name lists are vectors, so their entries are reached by position and not by id.
    PROPERTY(RefVector<RanSurNameConfig>, RanSurNameDictionary);
    PROPERTY(RefVector<RanSurNameConfig>, RanNameDictionary);
    PROPERTY(Table<MulConfig>, MulDictionary);
    PROPERTY(Table<ItemConfig>, AllItemsDictionary);
    // The key is the number of a Text value, which is how ConfigUtils finds a text.
    PROPERTY(Table<LanguageConfig>, LanguageDictionary);
    PROPERTY(Table<RoleInfoConfig>, AllRoleDictionary);
    PROPERTY(Table<RoleExpConfig>, AllRoleExpDictionary);
    PROPERTY(Table<HeroExpConfig>, AllHeroExpDictionary);
    PROPERTY(Table<SkillConfig>, AllSkillDictionary);
    // The key joins quality and level: quality 3 at level 25 is row 3025.
    PROPERTY(Table<EquipAttrConfig>, AllEquipAttrDictionary);
    PROPERTY(Table<ExchangeConfig>, AllExchangeAttrDictionary);
    PROPERTY(Table<RaidBigMapConfig>, RaidDictionary);
    PROPERTY(Table<MissionConfig>, MissionDictionary);
    PROPERTY(Table<FrameConfig>, AllFrameDictionary);
    // The key is the current level of the skill, not its id, so skills of equal level share one
    // cost row.
    PROPERTY(Table<SkillLevUpConfig>, AllSkillLevUpConfig);
    // The key is the position in the formation.
    PROPERTY(Table<FormationConfig>, FormationConfigDictionary);
    PROPERTY(Table<SkillBufferConfig>, SkillBufferDictionary);
    PROPERTY(Table<DuiHuanConfig>, PrestigeExchangeDictionary);
    PROPERTY(Table<MailConfig>, MailDictionary);
    PROPERTY(Table<LoadHintConfig>, LoadHintDictionary);
    PROPERTY(Table<BestWeaponConfig>, BestWeaponDictionary);
    PROPERTY(Table<MoniConfig>, MoniFightDictionary);
    // Holds the rows of the same file as SplitDictionary, in another record type.
    PROPERTY(Table<DanMuConfig>, DanMuDictionary);
    PROPERTY(Table<JuQingConfig>, JuQingDictionary);
    PROPERTY(Table<DuihuaConfig>, DuihuaDictionary);
    PROPERTY(Table<SplitConfig>, SplitDictionary);
    PROPERTY(Table<VS_JQconfig>, VS_JQ_Dictionary);
    PROPERTY(RefVector<LoadAnimConfig>, LoadAnimArray);
    PROPERTY(Table<GuideConfig>, GuideDictionary);
    PROPERTY(Table<MainGuideConfig>, MainGuideDictionary);
    PROPERTY(Table<TaskConfig>, TaskDictionary);
    PROPERTY(Table<chongZhiConfig>, ChogZhiDictionary);
    PROPERTY(Table<onLineRewardConfig>, OnLineRewardDictionary);
    PROPERTY(Table<zhuoyaoNpcConfig>, ZhuoYaoNpcDictionary);
    PROPERTY(Table<LoginRewardConfig>, LoginRewardDictionary);
    PROPERTY(Table<CombosTargetConfig>, CombosTargetDictionary);
    PROPERTY(Table<TargetConfig>, TargetDictionary);
    PROPERTY(Table<worldBossConfig>, WorldBossDictionary);
    // The key is the number of stars that the row awards.
    PROPERTY(Table<StarConfig>, StarDictionary);
    PROPERTY(Table<xiTianQuJingConfig>, QujingDictionary);
    PROPERTY(Table<radioConfig>, RadioDictionary);
    PROPERTY(Table<shopConfig>, ShopConfigDictionary);
    PROPERTY(Table<Expdan>, ExpDanConfigDictionary);
    PROPERTY(Table<vipgiftConfig>, VipgiftConfigDictionary);
    PROPERTY(Table<vipIntroduceConfig>, VipIntroduceConfigDictionary);
    PROPERTY(Table<DailyActivityConfig>, DailyActivityConfigDictionary);
    PROPERTY(Table<vipLevelConfig>, VipLevelConfigDictionary);
    PROPERTY(Table<vipNumConfig>, VipNumConfigDictionary);
    PROPERTY(Table<UrlConfig>, UrlConfigDictionary);

private:
    // Both return false at the first file that fails and leave loaded_ to load().
    bool readLoggedTables();
    bool readQuietTables();

    // Changes once, from false to true, when load() completes.
    bool loaded_ = false;
};

}  // namespace tarno
