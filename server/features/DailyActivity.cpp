// The day's small tasks, which count what the other features announce.

#include "server/Feature.h"

namespace server {
namespace {

// tellState sends these values, so their order is part of the reply.
enum class Progress { Running, Claimable, Claimed };

/// What the rows of the table count, from id 1 on.
constexpr std::array kCounted{
    Event::MissionWon,   Event::EliteMissionWon, Event::ArenaFought,   Event::Strengthened,
    Event::LotteryDrawn, Event::TreeShaken,      Event::EscortStarted, Event::DemonCaught,
    Event::BossAttacked, Event::BanquetAttended, Event::StaminaGiven,  Event::HeroRefined,
};

/// A daily list of task ids.
constexpr const char* kClaimed = "activity.claimed";

std::string counterOf(int taskId) {
    // Task 3 counts under "activity.3". The event handlers write this key and progressOf reads it,
    // so both must build it here.
    return fmt::format("activity.{}", taskId);
}

Progress progressOf(const Account& account, const DailyActivityConfig& task) {
    // Asked first, because the counter stays at its goal after the claim and would make the task
    // look claimable again.
    if (account.daily.listHas(kClaimed, task.getId())) return Progress::Claimed;
    // A count can jump past the goal: a sweep of 10 adds 10 to a task that needs 3.
    const bool done = account.daily[counterOf(task.getId())] >= task.getTaskTimes();
    // A finished task below its opening level stays Running, but the count is kept, so reaching
    // that level the same day makes it Claimable.
    return done && account.level() >= task.getOpenLv() ? Progress::Claimable : Progress::Running;
}

void tellState(Request& request) {
    const Account& account = request.account();
    const auto& tasks = tables().getDailyActivityConfigDictionary();
    request.reply(tasks.size());
    for (const auto& [taskId, task] : tasks)
        request.reply(taskId, progressOf(account, *task), account.daily[counterOf(taskId)]);
}

void claim(Request& request) {
    Account& account = request.account();
    const DailyActivityConfig& task = row(tables().getDailyActivityConfigDictionary(), request.readInt());
    // Checked apart from the next line so that a second claim gets its own error, not NotFinished.
    require(progressOf(account, task) != Progress::Claimed, Error::AlreadyClaimed);
    require(progressOf(account, task) == Progress::Claimable, Error::NotFinished);
    account.daily.list(kClaimed).push_back(task.getId());
    addExp(account, account.role(), task.getTaskExp());
    request.reply(task.getTaskExp(), RewardEntries{grant(account, parseRewards(task.getTaskReward()))});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::DailyActivityState, tellState);
    routes.on(Msg::ClaimDailyActivity, claim);
    int taskId = 0;
    for (const Event event : kCounted) {
        // An event's place in kCounted gives its task id, the first being 1, so inserting one in
        // the middle would shift all that follow. The key is captured by value, since taskId goes
        // on changing and ends with this function.
        routes.on(event, [counter = counterOf(++taskId)](Account& account, int times) {
            account.daily[counter] += times;
        });
    }
});

}  // namespace
}  // namespace server
