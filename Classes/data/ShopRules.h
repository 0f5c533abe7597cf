#pragma once

#include <array>

// What the shop's screen and its server share beyond the table and the messages.

namespace tarno::ShopRules {

/// The yuanbao that new goods cost before their time.
inline constexpr int kRenewalPrice = 50;
inline constexpr int kGoodsOnShow = 8;
/// The hours of the day at which the goods are renewed. The slot that a reply names is 1 for the first
/// of them, and one more than their count for the first of the next day.
inline constexpr std::array<int, 3> kRenewalHours{12, 18, 21};

namespace Currency {
enum : int { Gold = 1, Yuanbao = 2 };
}

}  // namespace tarno::ShopRules
