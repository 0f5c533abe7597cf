/*
 * Builds asset paths from names, types and item ids. Most functions join a folder, a name and a
 * suffix from FileConstant without looking at the disk; only the skill icon is checked for
 * existence. The functions that take a number choose from fixed pictures, and the money, soul and
 * item ones return an empty path for what they don't know, which callers have to expect.
 */
#include "util/FileUtils.h"

#include "data/Ids.h"
#include "data/Item.h"
#include "engine/core/Files.h"
#include "util/Constants.h"
#include "util/Format.h"

namespace tarno::FileUtils {

using namespace FileConstant;

std::string generateHeroImagePath(const std::string& name) {
    return HERO_IMG_PATH + name + HERO_IMG_SUFFIX;
}

std::string generateItemImagePath(const std::string& name) {
    return ITEM_IMG_PATH + name + ITEM_IMG_SUFFIX;
}

std::string generateTouXiangImagePath(const std::string& name) {
    return TOUXIANG__IMG_PATH + name + IMG_SUFFIX;
}

std::string generateSkillIconImagePath(const std::string& name) {
    const auto pathOf = [](const std::string& icon) { return SKILL_ICON_IMG_PATH + icon + IMG_SUFFIX; };
    // A skill without a picture of its own gets "skillicon/skill_default.png". The default itself
    // is not checked.
    return pathOf(files::exists(pathOf(name)) ? name : "skill_default");
}

std::string generateHeroBanShenImagePath(const std::string& name) {
    // The parentheses make a std::string first; without them two character pointers would be
    // added, which does not compile. "abc" gives "hero3/BSabc.png".
    return BANSHEN_HERO_IMG_PATH + ("BS" + name) + HERO_IMG_SUFFIX;
}

// Gives two results: the path, and through armatureName the name of the armature, overwriting what
// the caller had there. An unknown type clears the name, so test that before loading the path.
std::string generateBreathAnimPath(int type, std::string& armatureName) {
    switch (type) {
        case HeroClass::Strength: armatureName = "liliang"; break;
        case HeroClass::Agility: armatureName = "minjie"; break;
        case HeroClass::Intelligence: armatureName = "zhili"; break;
        default: armatureName.clear();
    }
    return "roleArmature/" + armatureName + ANIM_SUFFIX;
}

std::string generateSkillNameImagePath(const std::string& name) {
    return SKILL_NAME_IMG_PATH + name + IMG_SUFFIX;
}

std::string generateSkillAnimPath(const std::string& name) {
    return SKILL_ANIM_PATH + name + ANIM_SUFFIX;
}

// Returns a bare name without folder or file type.
std::string generateRoleImgName(const std::string& name) {
    return name + ROLE_ANIM_ADD_SUFFIX;
}

std::string generateRoundHeroTxImgPath(const std::string& name) {
    return HERO_ROUND_TX_PATH + name + IMG_SUFFIX;
}

std::string generateMapTitleImgPath(const std::string& name) {
    return MAP_TITLE_IMG_PATH + name + IMG_SUFFIX;
}

std::string generateMicroMapImgPath(const std::string& name) {
    return MICRO_MAP_IMG_PATH + name + IMG_SUFFIX;
}

std::string generateMapImgPath(const std::string& name) {
    return MAP_IMG_PATH + name + IMG_SUFFIX;
}

std::string generateLoadAnimPath(const std::string& name) {
    return LOADING_ANIM_PATH + name + ANIM_SUFFIX;
}

std::string generateBufferAnimPath(const std::string& name) {
    return BUFFER_ANIM_PATH + name + BUFFER_ANIM_SUFFIX;
}

std::string generateHeroTypeImgPath(int type) {
    switch (type) {
        case HeroClass::Strength: return "common/li.png";
        case HeroClass::Agility: return "common/min.png";
        case HeroClass::Intelligence: return "common/zhi.png";
        default: return "common/.png";
    }
}

std::string generateHunPoImgPath(int quality) {
    // The number goes straight into the file name, so the range is checked first. The test relies
    // on White and Purple being the lowest and highest quality with a picture.
    if (quality < Quality::White || quality > Quality::Purple) return {};
    return formatText("common/hun_%d.png", quality);
}

std::string generateMoneyImgPath(int type) {
    switch (type) {
        case RewardId::Gold: return "common/main_jingbi.png";
        case RewardId::Yuanbao: return "common/main_yuanbao_icon.png";
        // Prestige and stamina share one picture.
        case RewardId::Prestige:
        case RewardId::Stamina: return "common/shengwang_coin.png";
        default: return {};
    }
}

std::string generateNormalItemIconImgPath(int itemId) {
    switch (itemId) {
        case Item::StrengthenStone: return "common/qianghua_stone.png";
        case Item::BoostScroll: return "qianghua/zengfuhsu.png";
        case Item::SpiritStone: return "common/shenglingshi_tag.png";
        case Item::ArtifactShard: return "lianhua/fabaosuipian.png";
        case Item::SmallPill: return "common/xiaohuandan_icon.png";
        // Other ids are tried as souls. If the quality found lies outside White to Purple, the
        // path comes back empty.
        default: return generateHunPoImgPath(Item::qualityOfSoul(itemId));
    }
}

}  // namespace tarno::FileUtils
