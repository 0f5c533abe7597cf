/*
 * Fills the middle of the strengthening screen for one piece and works out what its next level
 * takes. StrengthenCost gathers the price, the stones held, the chance and whether a next level
 * exists. showBonuses and showCost build it anew on each call and keep nothing, so they have to be
 * called again after any change to the piece, the boost or the player's holdings.
 */
#include "hero/forge/ForgeView.h"

#include "data/HeroCosts.h"
#include "hero/HeroViews.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr float kGainGap = 10;

/// The widgets of one attribute.
struct Row {
    const char* icon;
    const char* value;
    const char* gain;
};
constexpr Row kRows[]{{"Image_1", "value_1", "valueAdd_1"}, {"Image_2", "value_2", "valueAdd_2"}};

// Brings a panel back to its empty look, so a piece with one attribute does not keep the second
// row of the piece shown before it.
void clearPanel(Widget& panel) {
    showImage(panel, "qh_item_bg", UIUtils::getIconKuangForQulity(Quality::Purple));
    showImage(panel, "qh_item", {});
    showText(panel, "cishu_Label", "");
    for (const Row& row : kRows) {
        widgetIn(panel, row.icon).setVisible(false);
        showText(panel, row.value, "");
        showText(panel, row.gain, "");
    }
}

// The value is the bonus at the present level in either case, and only the mark and the gain look
// ahead. With bonuses of 100 at level 5 and 112 at level 6, the panel for the next level shows 100
// followed by /12.
void fillPanel(Widget& panel, const EquipItem& piece, bool withNextLevel) {
    const ItemConfig& config = itemRow(piece.getId());
    const int level = piece.getValue();
    showItem(panel, {"qh_item_bg", "qh_item"}, piece);
    showText(panel, "cishu_Label", strengthenMark(withNextLevel ? level + 1 : level));
    const Row* row = &kRows[0];
    for (const int type : attributesRaisedBy(config)) {
        const auto bonusAt = [&](int at) {
            return ConfigUtils::getAddAttrByIdAndQuality(config.getQuality(), type, at);
        };
        widgetIn(panel, row->icon).setVisible(true);
        showImage(panel, row->icon, ConfigUtils::getAttrTypeImgPath(type));
        showText(panel, row->value, bonusAt(level));
        // The atlas draws the slash as a plus.
        if (withNextLevel) showText(panel, row->gain, formatText("/%d", bonusAt(level + 1) - bonusAt(level)));
        placeAfter(widgetIn(panel, row->gain), widgetIn(panel, row->value), kGainGap);
        // There are two rows, so whatever follows the first attribute goes into the second.
        row = &kRows[1];
    }
}

}  // namespace

// The stones held are counted here once, while lacksGold reads the player's gold at the time it is
// called. Without VIP data the chance is that of VIP level 0.
StrengthenCost::StrengthenCost(const EquipItem& piece) {
    const int quality = itemRow(piece.getId()).getQuality();
    const int level = piece.getValue();
    const userVipPrivilateInfo* vip = player().getVipInfo();
    gold = ConfigUtils::getCoinInQH(level, quality);
    stones = ConfigUtils::getQiangHuaShiInQH(level, quality);
    stonesHeld = userManager().getNormalItemNum(HeroCosts::stoneFor(quality));
    chance = HeroCosts::strengthenChance(quality, level, vip ? vip->getVipLevel() : 0);
    isPossible = HeroCosts::canStrengthen(quality, level);
}

bool StrengthenCost::lacksGold() const {
    return player().getGold() < gold;
}

void ForgeView::showBonuses(Widget& root, const EquipItem* piece) {
    Widget& before = widgetIn(root, "qh_qian_panel");
    Widget& after = widgetIn(root, "qh_hou_panel");
    clearPanel(before);
    clearPanel(after);
    widgetIn(root, "chooseHint").setVisible(!piece);
    widgetIn(root, "pieceName").setVisible(piece != nullptr);
    if (!piece) return;
    showItem(root, {.name = "pieceName"}, *piece);
    fillPanel(before, *piece, false);
    // At the highest level the second panel repeats the first, and no bonus beyond that level is
    // asked for.
    fillPanel(after, *piece, StrengthenCost(*piece).isPossible);
}

void ForgeView::showCost(Widget& root, const EquipItem* piece, bool boosted) {
    // The null test has to come first, since StrengthenCost reads the piece.
    const bool hasCost = piece && StrengthenCost(*piece).isPossible;
    for (const char* name : {"qh_stone_num", "qh_coin_num", "success_Label"})
        widgetIn(root, name).setVisible(hasCost);
    if (!hasCost) return;
    const StrengthenCost cost(*piece);
    const bool isArtifact = HeroInfo::slotOf(piece) == EquipSlot::Artifact;
    showImage(root, "qh_stone", isArtifact ? "qianghua/zengfuhsu.png" : "qianghua/qianghua_stone.png");
    showText(root, "qh_coin_num", std::to_string(cost.gold),
             cost.lacksGold() ? colors::kRed : colors::kGreen);
    // Marks one shortage at a time: a player short of both sees the gold in red and the stones
    // still in green, which matches the single notice that QiangHua::strengthen gives.
    showText(root, "qh_stone_num", formatText("%d/%d", cost.stonesHeld, cost.stones),
             !cost.lacksGold() && cost.lacksStones() ? colors::kRed : colors::kGreen);
    // A boosted attempt shows kCertain in place of the chance worked out from quality, level and
    // VIP.
    showText(root, "success_Label",
             formatText(Text::SuccessChance, boosted ? HeroCosts::kCertain : cost.chance));
}

}  // namespace tarno
