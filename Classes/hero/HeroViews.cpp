/*
 * Gives the hero and equipment screens common lookups, texts and label filling. The functions keep
 * no state of their own; they read the player's data and the tables, and write into widgets that
 * the caller passes in.
 */
#include "hero/HeroViews.h"

#include "kit/Screen.h"

namespace tarno {

RefVector<HeroInfo> sortedHeroes(bool (*before)(const HeroInfo*, const HeroInfo*)) {
    RefVector<HeroInfo> heroes = player().getUserHeros().values();
    // The role is appended last, so it comes after the heroes it ties with. Sorting works on this
    // copy of the list.
    heroes.emplace_back(&role());
    std::stable_sort(heroes.begin(), heroes.end(), before);
    return heroes;
}

const ItemConfig& itemRow(int itemId) {
    const ItemConfig* row = ConfigUtils::getItemConfigById(itemId);
    return row ? *row : *createRef<ItemConfig>();
}

const HeroInfoConfig& heroRow(const HeroInfo& hero) {
    const HeroInfoConfig* row = hero.getHeroInfoConfig();
    return row ? *row : *createRef<HeroInfoConfig>();
}

std::vector<int> attributesRaisedBy(const ItemConfig& piece) {
    return ConfigUtils::splitNumList(piece.getEquipAttr(), ConfigConstant::S_SPLIT_STR);
}

std::string levelText(int level) {
    return formatText("lv.%d", level);
}

std::string strengthenMark(int level) {
    return level > 1 ? UIUtils::getPlusShuZiStr(level - 1) : "";
}

void showBonus(Node& root, const BonusRow& row, std::optional<int> type, int quality, int level) {
    showText(root, row.name, type ? formatText("%s:", ConfigUtils::getAttrTypeLabel(*type)) : "");
    showText(
        root, row.value,
        type ? UIUtils::getPlusShuZiStr(ConfigUtils::getAddAttrByIdAndQuality(quality, *type, level)) : "");
}

void showAttributes(Node& root, const HeroInfo& hero) {
    constexpr const char* kLabels[Attr::kCount]{"hpLevel",     "atkLabel",     "fangyuLabel",
                                                "baojiLabel",  "renxingLabel", "mingzhongLabel",
                                                "shanbiLabel", "gedangLabel"};
    // The label is found by the type's distance from `Attr::Hp`: that type itself gives "hpLevel",
    // the next one "atkLabel". The types must therefore follow each other without a gap, in the
    // order of `kLabels`.
    for (const auto& [type, value] : UserInfoUtils::computeAttrsToHero(&hero))
        showText(root, kLabels[type - Attr::Hp], value);
}

void placeAfter(Widget& widget, const Widget& before, float gap) {
    widget.setPositionX(before.getBoundingBox().right() + gap);
}

// The result replaces the format in the label, so this works once per label; a second call finds
// no placeholder left.
void fillFormat(Widget& label, int number) {
    showText(label, formatText(label.getText(), number));
}

// A cell gets its copy on first use and keeps it. The view must stay the cell's first child, as it
// is found by that place alone.
Widget& viewOfCell(Node& cell, const Widget& model) {
    if (cell.getChildren().empty()) cell.add(model.clone())->setShown(true);
    return static_cast<Widget&>(*cell.getChildren().front());
}

}  // namespace tarno
