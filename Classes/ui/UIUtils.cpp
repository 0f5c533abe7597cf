/*
 * Holds small stateless helpers for screens: a scene fade, a widget's box, pictures and colours
 * for qualities, a hero's experience and formatted texts. Some text helpers return a new string,
 * while those with an `out` parameter add to what it already holds, so a caller that reuses a
 * string must empty it first.
 */
#include "ui/UIUtils.h"

#include "data/DataEyeConstant.h"
#include "data/Ids.h"
#include "data/Text.h"
#include "user/HeroInfo.h"
#include "user/QualityColor.h"
#include "util/Constants.h"
#include "util/MyLog.h"
#include "util/Tools.h"

namespace tarno::UIUtils {
namespace {

// Two qualities that no table uses but a server may send.
constexpr int kUngraded = 0;
constexpr int kAbovePurple = 5;

constexpr int kStationLevels[] = {10, 30, 60};

}  // namespace

Scene* getSceneTrasformation(Scene* scene) {
    // A null scene is allowed and comes back as null.
    if (scene) scene->setFadeIn(AppConstant::SCENE_ANIMATION_TIME);
    return scene;
}

// Steps back from the world position by the anchor's share of the scaled size. A 100 by 40 widget
// at scale 0.5, anchored in its middle at (200, 100), gives a 50 by 20 box that starts at (175,
// 90).
Rect computeBoxForUIWidget(const Node* widget) {
    const Size size{widget->getSize().width * widget->getScaleX(),
                    widget->getSize().height * widget->getScaleY()};
    return {widget->getWorldPosition() - size.at(widget->getAnchor()), size};
}

// Quality 0 shares the white frame and 5 the blue one, so that either of them still gets a
// picture.
std::string getIconKuangForQulity(int quality) {
    switch (quality) {
        case kUngraded:
        case Quality::White: return "common/common_white_kuang.png";
        case Quality::Green: return "common/common_green_kuang.png";
        case Quality::Blue:
        case kAbovePurple: return "common/common_blue_kuang.png";
        case Quality::Purple: return "common/common_zhise_kuang.png";
        case Quality::Artifact: return "common/cheng_box.png";
        default: return {};
    }
}

Color getColorByQulity(int quality) {
    return nameColorOfQuality(quality);
}

// Level 30 gives "formation/formation_kaiqi_30.png", while 31 is not in the list and gives an
// empty path.
std::string getKaiQiFilePath(int level) {
    if (!Tools::hasIntValueInArray(kStationLevels, level)) return {};
    return formatText("formation/formation_kaiqi_%d.png", level);
}

// Measures the hero's experience against the need of the next level: at level 7 the need for level
// 8 counts. The hero must not be null.
int getHeroExpProgress(const HeroInfo* hero) {
    return Tools::getPercentProgress(hero->getExp(), hero->needExpAtLevel(hero->level + 1));
}

// Converts the whole percent, so the value moves in steps of one and carries no fraction.
float getHeroExpProgressFloat(const HeroInfo* hero) {
    return static_cast<float>(getHeroExpProgress(hero));
}

std::string getHeroName(const HeroInfo* hero) {
    return hero->getName();
}

std::string convertIntToStr(int number) {
    return std::to_string(number);
}

std::string getPlusShuZiStr(int number) {
    return formatText("+%d", number);
}

void getYongYouRenShuStr(int owned, std::string& out) {
    out += formatText(Text::HeroesOwned, owned);
}

void getTeamRenShuStr(int members, int places, std::string& out) {
    out += formatText(Text::TeamCount, members, places);
}

// Page 2 of 5 adds "2/5". The page is printed as given, so a caller that counts from 0 must add
// one first.
void getPageStr(int page, int pages, std::string& out) {
    out += formatText("%d/%d", page, pages);
}

void getLevelStr(int level, std::string& out) {
    out += formatText(Text::Level, level);
}

void getFormationHeroIntroStr(std::string_view name, int level, std::string& out) {
    out += formatText(Text::FormationHeroIntro, name, level);
    // Logs the whole of `out`, including whatever stood there before the call.
    MyLog::d("%s", out);
}

void skillUpgradeHint(std::string_view itemName, std::string& out) {
    out += formatText("%s%s", itemName, Text::SkillItemMissing);
}

void getMultiplyStr(int count, std::string& out) {
    out += formatText("%s%d", Text::Times, count);
}

// Adds the text together with its colon, so `out` should not hold that text already.
void addMoHaoToStr(std::string_view text, std::string& out) {
    out += formatText("%s:", text);
}

std::string getSellItemHinit(int price) {
    return formatText(Text::SoldFor, price);
}

std::string getPkHeroIntroStr(std::string_view name, int level) {
    return formatText(Text::FighterIntro, name, level);
}

std::string getHaoToExchange(int price, std::string_view name) {
    return formatText(Text::ConfirmExchange, price, name);
}

// The coin's name fills the pattern first and the amount second; the pattern must keep that order.
std::string getLianhuaShengwang(int prestige) {
    return formatText(Text::RefineGain, DataEyeConstant::COIN_USER_SHENGWANGBI, prestige);
}

std::string gethechengsuipian(int shards) {
    return formatText(Text::ConfirmFusion, shards);
}

std::string gethuodefabao(std::string_view name) {
    return formatText(Text::ArtifactGained, name);
}

std::string getrongheGuize(int shards) {
    return formatText(Text::FusionRules, shards);
}

std::string getlainhauGuize() {
    return textOf(Text::RefineRules);
}

std::string getChatName(std::string_view first, std::string_view second) {
    return formatText(Text::ChatName, first, second);
}

}  // namespace tarno::UIUtils
