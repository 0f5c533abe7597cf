#pragma once

#include "Prelude.h"

namespace tarno {

/// One thing that the player has in the bag or that a hero wears.
class Item : public Ref {
public:
    /// The item ids that the game itself knows.
    enum : int {
        WhiteSoul = 411001,
        GreenSoul,
        BlueSoul,
        PurpleSoul,
        StrengthenStone,
        /// What strengthens an artifact, and what unseals it.
        BoostScroll,
        SpiritStone,
        ArtifactShard,
        SmallPill = 411023,
    };
    static constexpr int kDefaultPosition = 1000;

    static constexpr int soulOfQuality(int quality) { return WhiteSoul + quality - 1; }
    /// 0 for an item that is no soul.
    static constexpr int qualityOfSoul(int id) {
        return id >= WhiteSoul && id <= PurpleSoul ? id - WhiteSoul + 1 : 0;
    }

    /// An autoreleased item of the class that its table row calls for, or null when the table has no such
    /// item. `amount` becomes the count of a stack or the strengthen level of equipment.
    static Item* createById(int id, int amount = 0, std::string key = {});

    PROPERTY(int, Id);
    /// Where it sorts in the bag.
    PROPERTY(int, PositionOrder, kDefaultPosition);
    /// In which order it entered the bag.
    PROPERTY(int, CreateOrder);
    /// The server's name for this very item.
    PROPERTY(std::string, Key);
    void setKey(const char* key) {
        if (key) mKey = key;
    }
};

/// A stack of a material or consumable.
class NormalItem : public Item {
    CREATABLE(NormalItem);
    PROPERTY(int, Num);
};

/// A piece of equipment.
class EquipItem : public Item {
    CREATABLE(EquipItem);
    /// The strengthen level; 1 is not strengthened.
    PROPERTY(int, Value);
};

/// An artifact: equipment whose skill works once it is unsealed.
class FaBaoItem : public EquipItem {
    CREATABLE(FaBaoItem);
    /// Whether it is unsealed.
    PROPERTY(bool, IsJieFeng);
};

}  // namespace tarno
