/*
 * Answers lookups in the game tables by id and parses the small lists that are packed into
 * strings. A lookup goes through tables() to the shared ConfigManager and then through
 * optionalRow() or requiredRow(), which differ in whether a missing row is also reported as a
 * content fault. Functions that return a record pass on null for a missing row, while those that
 * return a value or a text put a fallback in its place. Nothing here starts the loading, so
 * ConfigManager::load() has to come first.
 */
#include "data/ConfigUtils.h"

#include <array>

#include "engine/core/Log.h"
#include "util/MyLog.h"
#include "util/Numbers.h"
#include "util/TextUtils.h"

namespace tarno {

const std::string& textOf(Text id) {
    return ConfigUtils::getLanguagebyId(id);
}

}  // namespace tarno

namespace tarno::ConfigUtils {
namespace {

constexpr std::string_view kNoRow = "the %s table has no row %d";
// Returned by reference where there is no text, so it has to outlive the call; a local string
// would leave the caller with a dangling reference.
const std::string kNoText;

// The const reference keeps these helpers from changing the shared tables.
const ConfigManager& tables() {
    return *ConfigManager::getInstance();
}

// For ids that may rightly be absent: a miss is only logged, and the caller gets null.
template <class Record>
Record* optionalRow(const Table<Record>& table, int id, std::string_view tableName) {
    Record* row = table.get(id);
    if (!row) MyLog::d(kNoRow, tableName, id);
    return row;
}

// For ids that the content promises to have. The caller must still handle null.
template <class Record>
Record* requiredRow(const Table<Record>& table, int id, std::string_view tableName) {
    Record* row = optionalRow(table, id, tableName);
    // Ids of 0 and below count as "no row wanted" and are not reported as a fault: id 0 is only
    // logged, while a missing id 12 is reported.
    if (!row && id > 0) logging::contentFault(formatText(kNoRow, tableName, id));
    return row;
}

// Takes quality first, whereas the functions ending in InQH take level first. Both are int, so the
// compiler does not notice a swap.
const EquipAttrConfig* equipmentRow(int quality, int level) {
    return optionalRow(tables().getAllEquipAttrDictionary(), getKeyForEquipAttrConfig(quality, level),
                       "equipment");
}

/// The text of a kind from 1 to `count`, where the kinds' texts follow each other from `first`.
const std::string& textOfKind(int kind, int count, Text first) {
    // Kind 1 gives `first` itself and kind 3 the text two ids later, so the ids of a group must
    // stay consecutive. Other kinds give the empty text without a lookup.
    return kind >= 1 && kind <= count ? getLanguagebyId(static_cast<int>(first) + kind - 1) : kNoText;
}

/// The parts of one list entry, of which at least `count` exist.
std::vector<std::string> partsOf(std::string_view entry, size_t count) {
    auto parts = TextUtils::split(entry, ConfigConstant::S_SPLIT_STR);
    // Pads a short entry with empty strings, so that callers can index up to `count` without
    // checking. Surplus parts stay and are ignored by the callers.
    if (parts.size() < count) parts.resize(count);
    return parts;
}

}  // namespace

HeroInfoConfig* getHeroInfoConfigById(int id) {
    return requiredRow(tables().getAllHerosDictionary(), id, "hero");
}

RoleInfoConfig* getRoleInfoConfigById(int id) {
    return requiredRow(tables().getAllRoleDictionary(), id, "role");
}

ItemConfig* getItemConfigById(int id) {
    return requiredRow(tables().getAllItemsDictionary(), id, "item");
}

SkillConfig* getSkillConfigById(int id) {
    return requiredRow(tables().getAllSkillDictionary(), id, "skill");
}

SkillBufferConfig* getSkillBufferConfig(int id) {
    return requiredRow(tables().getSkillBufferDictionary(), id, "buff");
}

SplitConfig* getSplitConfig(int id) {
    return requiredRow(tables().getSplitDictionary(), id, "bullet comment");
}

DuihuaConfig* getDuihuaConfig(int id) {
    return requiredRow(tables().getDuihuaDictionary(), id, "conversation line");
}

JuQingConfig* getJuQingConfig(int id) {
    return requiredRow(tables().getJuQingDictionary(), id, "story line");
}

TaskConfig* getTaskConfig(int id) {
    return requiredRow(tables().getTaskDictionary(), id, "task");
}

CombosTargetConfig* getCombosTargetConfig(int id) {
    return requiredRow(tables().getCombosTargetDictionary(), id, "combo target");
}

TargetConfig* getTargetConfig(int id) {
    return requiredRow(tables().getTargetDictionary(), id, "target");
}

UrlConfig* getUrlConfig(int id) {
    return requiredRow(tables().getUrlConfigDictionary(), id, "url");
}

// From here to getStarConfig() a missing row is an accepted answer, so these lookups do not report
// a fault.
ExchangeConfig* getExchangeConfigById(int id) {
    return optionalRow(tables().getAllExchangeAttrDictionary(), id, "recipe");
}

FrameConfig* getFrameConfigById(int id) {
    return optionalRow(tables().getAllFrameDictionary(), id, "frame");
}

MissionConfig* getMissionConfig(int id) {
    return optionalRow(tables().getMissionDictionary(), id, "mission");
}

RaidBigMapConfig* getRaidBigMapConfig(int id) {
    return optionalRow(tables().getRaidDictionary(), id, "chapter");
}

BestWeaponConfig* getBestWeaponConfig(int id) {
    return optionalRow(tables().getBestWeaponDictionary(), id, "best weapon");
}

GuideConfig* getGuideConfig(int id) {
    return optionalRow(tables().getGuideDictionary(), id, "guide step");
}

MainGuideConfig* getMainGuideConfig(int id) {
    return optionalRow(tables().getMainGuideDictionary(), id, "guide chain");
}

StarConfig* getStarConfig(int id) {
    return optionalRow(tables().getStarDictionary(), id, "star");
}

// A missing constant reads as 0, which the caller cannot tell from a stored 0.
int getConfigConstantValue(int id) {
    const GlobalConfig* row = requiredRow(tables().getConstantConfigDictionary(), id, "constant");
    return row ? row->getValue() : 0;
}

int getFormationLevelLimit(int position) {
    const FormationConfig* row = requiredRow(tables().getFormationConfigDictionary(), position, "formation");
    return row ? row->getLev() : 0;
}

// An unknown item id simply answers false.
bool isEquipItem(int itemId) {
    const ItemConfig* row = optionalRow(tables().getAllItemsDictionary(), itemId, "item");
    return row && row->getType() == ItemType::Equipment;
}

const std::string& getLanguagebyId(int id) {
    const LanguageConfig* row = requiredRow(tables().getLanguageDictionary(), id, "language");
    return row ? row->getChinese() : kNoText;
}

const std::string& getLanguagebyId(Text id) {
    // The cast selects the int overload; without it the function would call itself forever.
    return getLanguagebyId(static_cast<int>(id));
}

// Returns by value because the fallback is built on the spot: an unknown code 42 gives "error
// returncode :42".
std::string getErrorInfo(int code) {
    const ErrorCodeConfig* row = optionalRow(tables().getErrorCodeDictionary(), code, "error");
    return row ? row->getRemark() : "error returncode :" + std::to_string(code);
}

const std::string& getEquipTypeName(int slot) {
    // The artifact is tested first because its text is not taken from the run that starts at
    // Text::Weapon.
    return slot == EquipSlot::Artifact ? textOf(Text::Artifact)
                                       : textOfKind(slot, EquipSlot::Shoes, Text::Weapon);
}

const std::string& getAttrTypeLabel(int type) {
    return textOfKind(type, Attr::kCount, Text::Hp);
}

const std::string& getAttrTypeName(int type) {
    return getAttrTypeLabel(type);
}

const std::string& getRoleTypeName(int type) {
    return textOfKind(type, HeroClass::Intelligence, Text::Strength);
}

std::string getAttrTypeImgPath(int type) {
    using namespace FileConstant;
    // The order must follow the Attr values from Hp to Pry, since the offset from Attr::Hp is the
    // index.
    constexpr std::array kTags{TAG_LEFIVALUE, TAG_GONGJI,    TAG_FANGYU, TAG_BAOJI,
                               TAG_RENXING,   TAG_MINGZHONG, TAG_SHANBI, TAG_GEDANG};
    return type >= Attr::Hp && type <= Attr::Pry ? kTags[type - Attr::Hp] : "";
}

// Quality 2 at level 15 gives 2015. Levels must stay below 1000, or keys collide: quality 1 at
// level 1000 would equal quality 2 at level 0. The sum is formed in double, so the multiplication
// cannot overflow an int.
int getKeyForEquipAttrConfig(int quality, int level) {
    return truncateToInt(quality * 1000.0 + level);
}

int getAddAttrByIdAndQuality(int quality, int type, int level) {
    const EquipAttrConfig* row = equipmentRow(quality, level);
    return row ? row->bonus(type) : 0;
}

int getQiangHuaShiInQH(int level, int quality) {
    const EquipAttrConfig* row = equipmentRow(quality, level);
    return row ? row->getStrongStoneNum() : 0;
}

int getCoinInQH(int level, int quality) {
    const EquipAttrConfig* row = equipmentRow(quality, level);
    return row ? row->getStrongCoinNum() : 0;
}

float getChengGongGailvInQH(int level, int quality) {
    const EquipAttrConfig* row = equipmentRow(quality, level);
    return row ? static_cast<float>(row->getStrongSuccessRate()) : 0;
}

// Gives null for a null skill, for one whose LevUpId is 0, and when its level has no cost row. The
// cost depends on the level alone.
PropUser* getPropUserForSkillLevelUp(const SkillConfig* skill) {
    if (!skill || skill->getLevUpId() == 0) return nullptr;
    const SkillLevUpConfig* cost =
        requiredRow(tables().getAllSkillLevUpConfig(), skill->getLevel(), "skill cost");
    return cost ? cost->getUpgradePropUse() : nullptr;
}

// An unknown skill id arrives as null, which the other overload accepts.
PropUser* getPropUserForSkillLevelUp(int skillId) {
    return getPropUserForSkillLevelUp(getSkillConfigById(skillId));
}

// Each entry gives one PropUser from its first two numbers, in the order in which they are
// written.
RefVector<PropUser> splitItemUseListForStr(std::string_view text) {
    RefVector<PropUser> items;
    for (const std::string& entry : TextUtils::split(text, ConfigConstant::B_SPLIT_STR)) {
        const auto parts = partsOf(entry, 2);
        items.push_back(makeRef<PropUser>(leadingInt(parts[0]), leadingInt(parts[1])));
    }
    return items;
}

// Each entry holds effect id, round and value in that order; only the value may have a fraction.
RefVector<BufferEffect> splitBufferEffectList(std::string_view text) {
    RefVector<BufferEffect> effects;
    for (const std::string& entry : TextUtils::split(text, ConfigConstant::B_SPLIT_STR)) {
        const auto parts = partsOf(entry, 3);
        BufferEffect& effect = *effects.emplace_back(makeRef<BufferEffect>());
        effect.setEffectId(leadingInt(parts[0]));
        effect.setRound(leadingInt(parts[1]));
        effect.setValue(static_cast<float>(leadingDouble(parts[2])));
    }
    return effects;
}

std::vector<int> splitNumList(std::string_view text, std::string_view separator) {
    std::vector<int> numbers;
    for (const std::string& part : TextUtils::split(text, separator)) numbers.push_back(leadingInt(part));
    return numbers;
}

// The last row in table order whose HpCoe is at most `percent` decides, so the result depends on
// rows coming in rising star order. If 1, 2 and 3 stars needed 10, 50 and 80, then 60 would give
// 2. With no row reached the result is 0.
int pingStar(int percent) {
    int stars = 0;
    for (const auto& [count, row] : tables().getStarDictionary()) {
        if (row->getHpCoe() <= percent) stars = count;
    }
    return stars;
}

}  // namespace tarno::ConfigUtils
