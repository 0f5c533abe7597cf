#pragma once

#include "data/CampaignRecords.h"

/// What a mission costs and how often it may be tried.
namespace tarno::Missions {

/// The elite twin of a chapter has an id this much higher.
inline constexpr int kEliteMapOffset = 10;
inline constexpr int kMostStars = 3;
/// Also of each sweep, elite or not.
inline constexpr int kStamina = 5;

bool isElite(const MissionConfig& mission);
int staminaOf(const MissionConfig& mission);
/// Today's; only elite missions are held to it.
int triesLeft(const MissionConfig& mission);
bool allowsTries(const MissionConfig& mission, int tries);
void countTries(int missionId, int tries);

}  // namespace tarno::Missions
