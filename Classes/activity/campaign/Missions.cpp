/*
 * Works out a mission's stamina and remaining tries from its chapter id and the player's own
 * record of today's tries, which countTries adds to.
 */
#include "activity/campaign/Missions.h"

#include "user/UserManager.h"

namespace tarno::Missions {
namespace {

constexpr int kEliteStamina = 10;
constexpr int kTriesADay = 3;

IntMap& triesToday() {
    return UserManager::getInstance()->player().getMissionTiaozhanNumDic();
}

}  // namespace

bool isElite(const MissionConfig& mission) {
    // Chapter 13 gives 1, odd, so normal; its twin 23 gives 2, even, so elite.
    return mission.getBigMapId() / kEliteMapOffset % 2 == 0;
}

int staminaOf(const MissionConfig& mission) {
    return isElite(mission) ? kEliteStamina : kStamina;
}

int triesLeft(const MissionConfig& mission) {
    const int id = mission.getId();
    // Checked first, so that asking adds no entry.
    return std::max(0, kTriesADay - (triesToday().contains(id) ? triesToday()[id] : 0));
}

bool allowsTries(const MissionConfig& mission, int tries) {
    return !isElite(mission) || tries <= triesLeft(mission);
}

void countTries(int missionId, int tries) {
    triesToday()[missionId] += tries;
}

}  // namespace tarno::Missions
