/*
 * Derives an account's progress through missions, tasks and tutorial from its saved stars and the
 * tables. `recordStars` stores a result, `openMissions` works out from the stars what may be
 * fought, and `updateTasks` has to run after a new result for its tasks to become claimable.
 */
#include "server/account/Progress.h"

#include "server/core/Tables.h"

namespace server {

std::map<int, int> openMissions(const Account& account) {
    const auto& missions = tables().getMissionDictionary();
    std::map<int, int> open = account.stars;
    // Ids that are not in the table are ignored, and a mission already fought keeps its stars
    // because `try_emplace` does not overwrite.
    const auto unlock = [&](int missionId) {
        if (missions.contains(missionId)) open.try_emplace(missionId, kUnplayed);
    };
    if (!missions.empty()) unlock(missions.begin()->first);
    for (const auto& [missionId, stars] : account.stars) {
        const MissionConfig* mission = missions.get(missionId);
        // Stars for a mission that the table lacks stay in the result but open nothing.
        if (!mission) continue;
        if (stars > 0) unlock(mission->getOpenMission());
        // Even a loss at the end of a chapter opens its elite missions.
        const RaidBigMapConfig& chapter = row(tables().getRaidDictionary(), mission->getBigMapId());
        if (!chapter.getMissionArr().empty() && chapter.getMissionArr().back() == missionId)
            unlock(chapter.getOpenSpecialMission());
    }
    return open;
}

int starsOf(const Account& account, int missionId) {
    return account.stars.contains(missionId) ? account.stars.at(missionId) : 0;
}

void recordStars(Account& account, int missionId, int stars) {
    // A first loss still creates an entry with 0 stars, which `openMissions` needs in order to
    // open a chapter's elite missions.
    account.stars[missionId] = std::max(starsOf(account, missionId), stars);
}

bool updateTasks(Account& account) {
    bool changed = false;
    for (auto& [taskId, state] : account.tasks) {
        const TaskConfig* task = tables().getTaskDictionary().get(taskId);
        if (!task || state != TaskState::InProgress) continue;
        // A unit of 0 asks for no mission, so such a task becomes claimable straight away.
        if (task->getTaskUnit() != 0 && starsOf(account, task->getTaskUnit()) == 0) continue;
        state = TaskState::Claimable;
        changed = true;
    }
    return changed;
}

void finishTutorial(Account& account) {
    const auto& steps = tables().getGuideDictionary();
    for (const auto& [chainId, chain] : tables().getMainGuideDictionary()) {
        // Walks each chain and keeps the last step that exists: 1, 2, 3 and then an unknown id
        // leaves 3. `seen` ends the walk if a chain leads back to an earlier step.
        std::set<int> seen;
        for (int step = chain->getStartGuideId(); steps.contains(step) && seen.insert(step).second;
             step = steps.get(step)->getNextGuideId())
            account.guides[chainId] = step;
    }
}

const vipNumConfig& allowances(const Account& account) {
    return row(tables().getVipNumConfigDictionary(), account.vipLevel);
}

}  // namespace server
