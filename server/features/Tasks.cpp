// The task chain, the tutorial's progress and the campaign's stars.

#include "server/Feature.h"

namespace server {
namespace {

// Runs after a won mission of either kind. The event's number is not needed, and the player is
// sent the list only if updateTasks reports a change.
void checkTasks(Account& account, int) {
    if (updateTasks(account)) world().push(account.id, Msg::TaskListChanged, account.tasks);
}

void claimTask(Request& request) {
    Account& account = request.account();
    const TaskConfig& task = row(tables().getTaskDictionary(), request.readInt());
    // Must come before the next check, since at() throws std::out_of_range for a task that is not
    // in the list.
    require(account.tasks.contains(task.getId()), Error::NotFound);
    require(account.tasks.at(task.getId()) == TaskState::Claimable, Error::NotFinished);

    const int prestige = task.getTaskPopularity();
    credit(account.gold, task.getTaskMoney());
    credit(account.prestige, prestige);
    credit(account.prestigeCoins, prestige);
    addExp(account, account.role(), task.getTaskExp());
    // The prestige stands in the reply twice because two balances, prestige and prestigeCoins,
    // have each been credited with it.
    request.reply(task.getTaskExp(), task.getTaskMoney(), prestige, prestige,
                  grant(account, parseRewards(task.getTaskItem())));

    // Removing the task is what makes a second claim fail with NotFound. Its successor takes its
    // place, and a next id of 0 ends the chain.
    account.tasks.erase(task.getId());
    if (task.getNextID() != 0) account.tasks[task.getNextID()] = TaskState::InProgress;
    // Brings the successor up to date before the list is pushed. The result can be ignored, as the
    // list has changed in any case.
    updateTasks(account);
    request.push(Msg::TaskListChanged, account.tasks);
}

void recordGuideStep(Request& request) {
    const int chainId = request.readInt();
    const int stepId = request.readInt();
    require(
        tables().getMainGuideDictionary().contains(chainId) && tables().getGuideDictionary().contains(stepId),
        Error::NotFound);
    // One step is kept for each chain, and the latest report replaces it even if its number is
    // lower.
    request.account().guides[chainId] = stepId;
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::TaskList, [](Request& request) { request.reply(request.account().tasks); });
    routes.on(Msg::CampaignStars, [](Request& request) { request.reply(openMissions(request.account())); });
    routes.on(Msg::ClaimTask, claimTask);
    routes.on(Msg::GuideProgress, recordGuideStep);
    routes.on(Event::MissionWon, checkTasks);
    routes.on(Event::EliteMissionWon, checkTasks);
});

}  // namespace
}  // namespace server
