#pragma once

#include <algorithm>
#include <array>

#include "data/Ids.h"

// The prices and amounts of the activities that no table and no message carries.

namespace tarno::ArenaRules {

inline constexpr int kCooldownPrice = 20;

}  // namespace tarno::ArenaRules

namespace tarno::DemonRules {

inline constexpr int kEyePrice = 20, kCapturePrice = 50;

/// What a demon is worth. Its card promises more souls than a fight gives.
struct Bounty {
    int gold;
    int previewSouls;
    int souls;
};

/// A quality without a bounty of its own has the nearest one.
constexpr Bounty bountyOf(int quality) {
    constexpr std::array<Bounty, 4> kBounties{{{2000, 1, 1}, {4000, 4, 2}, {10000, 9, 4}, {20000, 16, 16}}};
    return kBounties[std::clamp<int>(quality, Quality::White, Quality::Purple) - Quality::White];
}

/// A gourd holds `step` demon souls and pays hero souls of one quality.
struct Gourd {
    int step;
    int soulQuality;
    int soulCount;
};

inline constexpr int kGourdCount = 9;
inline constexpr std::array<Gourd, kGourdCount> kGourds{{
    {4, Quality::Green, 8},
    {6, Quality::Green, 12},
    {7, Quality::Green, 20},
    {8, Quality::Blue, 4},
    {9, Quality::Blue, 6},
    {10, Quality::Blue, 10},
    {11, Quality::Purple, 2},
    {12, Quality::Purple, 4},
    {13, Quality::Purple, 6},
}};

/// The demon souls in a gourd, counted from 0; they fill the gourds in order.
constexpr int soulsInGourd(int index, int souls) {
    for (int earlier = 0; earlier < index; ++earlier) souls -= kGourds[earlier].step;
    return std::clamp(souls, 0, kGourds[index].step);
}

constexpr bool isGourdFull(int index, int souls) {
    return soulsInGourd(index, souls) == kGourds[index].step;
}

}  // namespace tarno::DemonRules

namespace tarno::EscortRules {

inline constexpr int kGrades = 5;
inline constexpr int kEscortsPerDay = 3, kFreeRefreshes = 10, kMostInterceptionsSuffered = 2;
inline constexpr int kSummonPrice = 100;

/// `freeLeft` goes on below 0 with each paid refresh.
constexpr int refreshPrice(int freeLeft) {
    return freeLeft > 0 ? 0 : 2 - 2 * freeLeft;
}

}  // namespace tarno::EscortRules

namespace tarno::BossRules {

inline constexpr int kCheersPerDay = 10;
inline constexpr int kGoldCheerPrice = 20000, kYuanbaoCheerPrice = 20, kCooldownPrice = 20;
/// In percent of the team's attack.
inline constexpr int kGoldCheerBonus = 5, kYuanbaoCheerBonus = 10;

constexpr int cheerBonus(int goldCheers, int yuanbaoCheers) {
    return goldCheers * kGoldCheerBonus + yuanbaoCheers * kYuanbaoCheerBonus;
}

}  // namespace tarno::BossRules

namespace tarno::TreeRules {

/// In yuanbao, by the shakes used today.
inline constexpr std::array kShakePrices{0, 0, 0, 2, 4, 8, 16, 32};
inline constexpr int kShakesPerDay = kShakePrices.size();

}  // namespace tarno::TreeRules
