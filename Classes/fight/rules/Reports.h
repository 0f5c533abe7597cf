#pragma once

#include "fight/rules/FightInfo.h"

/// Checks, reads and makes the records in which battles travel.
namespace tarno::Reports {

/// Whether a battle can be built from the record: known heroes with health on stations of their own, somebody
/// on each side, and rounds that name only those fighters.
bool isPlayable(const FightReceiveInfo& report);
bool isPlayable(const AutoFightReceiveInfo& setup);

RefVector<FightInfo> roundsOf(const FightReceiveInfo& report);

/// A battle that has been played out without a view.
struct PlayedBattle {
    /// Complete but for the drop and the boss's health.
    RefPtr<FightReceiveInfo> report;
    /// Of both sides, by fighter key.
    IntMap healthLeft;
};

/// A report must fit in a message, so `playBattle` counts a battle that lasts longer as lost.
inline constexpr int kMostRounds = 600;

/// Plays a playable set-up to its end; both sides cast their skills automatically.
PlayedBattle playBattle(const AutoFightReceiveInfo& setup, int mostRounds = kMostRounds);

}  // namespace tarno::Reports
