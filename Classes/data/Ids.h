#pragma once

/// Names for the numbers that tables and messages carry. They are plain enumerations, each in a
/// namespace, so that they compare with the int columns of a record.
namespace tarno {

namespace Attr {
enum : int { Hp = 1, Atk, Def, Crt, Tny, Hit, Eva, Pry };
inline constexpr int kCount = 8;
}  // namespace Attr

/// Of heroes and items.
namespace Quality {
enum : int { White = 1, Green, Blue, Purple, Artifact = 10 };
}

/// A hero's `Type`, which is also a role's kind. Intelligence heroes attack from afar.
namespace HeroClass {
enum : int { Strength = 1, Agility, Intelligence };
}

/// An item's `Type`.
namespace ItemType {
enum : int { Stack = 1, Equipment };
}

/// The `SubType` of a stackable item.
namespace StackKind {
enum : int { Usable = 1, Material };
}

/// The `SubType` of equipment.
namespace EquipSlot {
enum : int { Weapon = 1, Helmet, Armour, Shoes, Artifact = 10 };
}

/// The currencies of a reward entry or a price; any other id is an item's.
namespace RewardId {
enum : int { Gold = 1, Yuanbao, Prestige, Stamina };
constexpr bool isCurrency(int id) {
    return id >= Gold && id <= Stamina;
}
}  // namespace RewardId

/// The rows of the constants table.
namespace Constant {
enum : int {
    AccountMinLength = 1,
    AccountMaxLength,
    PasswordMinLength,
    PasswordMaxLength,
    NicknameMaxLength,
    TeamSize,
    BagCapacity,
    NormalAttackSkill,
};
}

/// The rows of the URL table.
namespace UrlId {
enum : int { VersionCheck = 1, GiftCode, Announcements, Login, Register, ServerList };
}

/// The `Type` of a treasure-house good.
namespace GoodsType {
enum : int { Hero = 1, Item };
}

}  // namespace tarno
