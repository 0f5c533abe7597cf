#pragma once

#include "data/ConfigManager.h"
#include "data/Ids.h"
#include "data/Text.h"
#include "engine/core/Geometry.h"
#include "util/Constants.h"

namespace tarno {
class HeroInfo;
}

/// Typed lookups in the game tables. What a table lacks reads as null, 0 or an empty text.
namespace tarno::ConfigUtils {

// Records that must exist: a missing one is reported as a content fault, unless the id is 0 or less,
// which means "none". To ask whether one exists, use the table of `ConfigManager`.
HeroInfoConfig* getHeroInfoConfigById(int id);
RoleInfoConfig* getRoleInfoConfigById(int id);
ItemConfig* getItemConfigById(int id);
SkillConfig* getSkillConfigById(int id);
SkillBufferConfig* getSkillBufferConfig(int id);
SplitConfig* getSplitConfig(int id);
DuihuaConfig* getDuihuaConfig(int id);
JuQingConfig* getJuQingConfig(int id);
TaskConfig* getTaskConfig(int id);
CombosTargetConfig* getCombosTargetConfig(int id);
TargetConfig* getTargetConfig(int id);
UrlConfig* getUrlConfig(int id);

// Records whose absence is part of normal play; only the debug log hears of it.
ExchangeConfig* getExchangeConfigById(int id);
FrameConfig* getFrameConfigById(int id);
MissionConfig* getMissionConfig(int id);
RaidBigMapConfig* getRaidBigMapConfig(int id);
BestWeaponConfig* getBestWeaponConfig(int id);
GuideConfig* getGuideConfig(int id);
MainGuideConfig* getMainGuideConfig(int id);
StarConfig* getStarConfig(int id);

/// Takes a `Constant`.
int getConfigConstantValue(int id);
/// The role level at which a team position opens.
int getFormationLevelLimit(int position);
/// False for an id that is no item's.
bool isEquipItem(int itemId);

const std::string& getLanguagebyId(int id);
const std::string& getLanguagebyId(Text id);
/// The text of a server status.
std::string getErrorInfo(int code);
const std::string& getEquipTypeName(int slot);
const std::string& getAttrTypeLabel(int type);
const std::string& getAttrTypeName(int type);
const std::string& getRoleTypeName(int type);
std::string getAttrTypeImgPath(int type);

// The values of one of the player's heroes; they are defined with `HeroInfo`.
HeroInfoConfig* getHeroInfoConfigById(const HeroInfo* hero);
Color getHeroColor(const HeroInfo* hero);
int getHp(const HeroInfo* hero);
int getAtk(const HeroInfo* hero);
int getDef(const HeroInfo* hero);
int getCrt(const HeroInfo* hero);
int getTny(const HeroInfo* hero);
int getHit(const HeroInfo* hero);
int getEva(const HeroInfo* hero);
int getPry(const HeroInfo* hero);
/// The experience needed to reach a level from the one below; 0 beyond the highest.
int needExpAtLevel(const HeroInfo* hero, int level);
void upgradeHero(HeroInfo* hero, int addExp);
/// All the experience from level 1 up to `level` + 1.
int nextLevelMinExp(const HeroInfo* hero, int level);

int getKeyForEquipAttrConfig(int quality, int level);
int getAddAttrByIdAndQuality(int quality, int type, int level);
/// The stones, the gold and the chance in percent of strengthening once from a level.
int getQiangHuaShiInQH(int level, int quality);
int getCoinInQH(int level, int quality);
float getChengGongGailvInQH(int level, int quality);

/// The item that raising a skill costs; null at its highest level.
PropUser* getPropUserForSkillLevelUp(const SkillConfig* skill);
PropUser* getPropUserForSkillLevelUp(int skillId);

/// From "id,count;id,count". In all three lists a missing part reads 0.
RefVector<PropUser> splitItemUseListForStr(std::string_view text);
/// From "buff,rounds,value;...".
RefVector<BufferEffect> splitBufferEffectList(std::string_view text);
std::vector<int> splitNumList(std::string_view text, std::string_view separator);

/// The stars for a battle in which the player's side kept this percentage of its health.
int pingStar(int percent);

}  // namespace tarno::ConfigUtils
