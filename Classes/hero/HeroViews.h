#pragma once

#include <array>

#include "Prelude.h"
#include "data/Ids.h"
#include "engine/ui/Widget.h"

/// What the screens about heroes and equipment show in the same way.
namespace tarno {

class HeroInfo;
class HeroInfoConfig;
class ItemConfig;

/// An equipment slot, the widget that shows it and its picture while it is empty.
struct SlotPanel {
    int slot;
    const char* name;
    const char* placeholder;
};

inline constexpr std::array<SlotPanel, 5> kSlotPanels{{
    {EquipSlot::Weapon, "wuqiPanel", "common/common_wq_icon.png"},
    {EquipSlot::Helmet, "toukuiPanel", "common/common_tk_icon.png"},
    {EquipSlot::Armour, "kuijiaPanel", "common/common_kj_icon.png"},
    {EquipSlot::Shoes, "xieziPanel", "common/common_xz_icon.png"},
    {EquipSlot::Artifact, "fabaoPanel", "common/common_fb_icon.png"},
}};

/// The role and the heroes in one of the orders of `AppUtils`; those that tie keep their order.
RefVector<HeroInfo> sortedHeroes(bool (*before)(const HeroInfo*, const HeroInfo*));

/// A table row; a blank one stands in for a missing one, which has been reported.
const ItemConfig& itemRow(int itemId);
const HeroInfoConfig& heroRow(const HeroInfo& hero);
/// The attribute types that a piece raises.
std::vector<int> attributesRaisedBy(const ItemConfig& piece);

std::string levelText(int level);
/// "+2" at strengthen level 3; empty for a piece that was never strengthened.
std::string strengthenMark(int level);

/// The labels of one bonus of a piece.
struct BonusRow {
    const char* name;
    const char* value;
};
/// Leaves the row empty when there is no type.
void showBonus(Node& root, const BonusRow& row, std::optional<int> type, int quality, int level);
/// The eight attributes, equipment included, in the labels "hpLevel", "atkLabel" and so on.
void showAttributes(Node& root, const HeroInfo& hero);

/// Moves a widget that is anchored at its left to just behind another.
void placeAfter(Widget& widget, const Widget& before, float gap);
/// Fills in the format that the layout gives as the label's text.
void fillFormat(Widget& label, int number);
/// The copy of a hidden template that a reused table cell holds.
Widget& viewOfCell(Node& cell, const Widget& model);

}  // namespace tarno
