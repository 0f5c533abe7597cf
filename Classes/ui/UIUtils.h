#pragma once

#include "Prelude.h"
#include "engine/scene/Layer.h"

namespace tarno {
class HeroInfo;
}

/// The scene fade, quality colours and frames, and short texts that many screens show.
namespace tarno::UIUtils {

/// Makes the change to this scene a fade through black, and gives the scene back.
Scene* getSceneTrasformation(Scene* scene);

/// Where a widget is on the screen. Only its own scale counts, so a dialog's pop-in does not shrink the box.
Rect computeBoxForUIWidget(const Node* widget);

/// Empty for a quality without a frame.
std::string getIconKuangForQulity(int quality);
Color getColorByQulity(int quality);
/// The picture that announces a formation station; empty for a level that opens none.
std::string getKaiQiFilePath(int level);

/// In whole percent.
int getHeroExpProgress(const HeroInfo* hero);
float getHeroExpProgressFloat(const HeroInfo* hero);
/// The role goes by its nickname.
std::string getHeroName(const HeroInfo* hero);

std::string convertIntToStr(int number);
std::string getPlusShuZiStr(int number);

// These append to `out`.
void getYongYouRenShuStr(int owned, std::string& out);
void getTeamRenShuStr(int members, int places, std::string& out);
void getPageStr(int page, int pages, std::string& out);
void getLevelStr(int level, std::string& out);
void getFormationHeroIntroStr(std::string_view name, int level, std::string& out);
void skillUpgradeHint(std::string_view itemName, std::string& out);
void getMultiplyStr(int count, std::string& out);
void addMoHaoToStr(std::string_view text, std::string& out);

std::string getSellItemHinit(int price);
std::string getPkHeroIntroStr(std::string_view name, int level);
std::string getHaoToExchange(int price, std::string_view name);
std::string getLianhuaShengwang(int prestige);
std::string gethechengsuipian(int shards);
std::string gethuodefabao(std::string_view name);
std::string getrongheGuize(int shards);
std::string getlainhauGuize();
std::string getChatName(std::string_view first, std::string_view second);

}  // namespace tarno::UIUtils
