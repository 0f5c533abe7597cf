#pragma once

#include "Prelude.h"
#include "engine/ui/Widget.h"

namespace tarno {

class EquipItem;

/// What the next attempt to strengthen a piece takes.
struct StrengthenCost {
    explicit StrengthenCost(const EquipItem& piece);

    bool lacksGold() const;
    bool lacksStones() const { return stonesHeld < stones; }

    int gold;
    int stones;
    int stonesHeld;
    int chance;
    /// False at the highest level.
    bool isPossible;
};

/// The middle of the strengthening screen, below `root`. The piece is null while none is selected.
namespace ForgeView {

/// Its bonuses now and after the next level.
void showBonuses(Widget& root, const EquipItem* piece);
void showCost(Widget& root, const EquipItem* piece, bool boosted);

}  // namespace ForgeView
}  // namespace tarno
