// A day's rewards for time spent online, each after a longer wait.

#include "server/features/OnlineReward.h"

#include "server/Feature.h"

namespace server {
namespace {

constexpr const char* kClaimed = "online.claimed";
/// The time gathered towards the next reward up to `kSince`.
constexpr const char* kGathered = "online.gathered";
constexpr const char* kSince = "online.since";
/// Daily. The steps start anew only at a sign-in, since no message could tell the client at midnight.
constexpr const char* kStarted = "online.started";

int64_t gathered(const Account& account) {
    return account.store[kGathered] + std::max<int64_t>(0, now() - account.store[kSince]);
}

void resume(Account& account, int) {
    if (!account.daily[kStarted]) account.store[kClaimed] = account.store[kGathered] = 0;
    account.daily[kStarted] = true;
    account.store[kSince] = now();
}

void pause(Account& account, int) {
    account.store[kGathered] = gathered(account);
    account.store[kSince] = now();
}

void claim(Request& request) {
    Account& account = request.account();
    const OnlineRewardState due = onlineRewardState(account);
    require(due.step != OnlineRewardState::kNoneLeft, Error::AlreadyClaimed);
    require(due.wait <= kClockSlack, Error::CoolingDown);
    const Gains gains =
        grant(account, parseRewards(row(tables().getOnLineRewardDictionary(), due.step).getReward()));
    credit(account.prestigeCoins, amountOf(gains, RewardId::Prestige));
    ++account.store[kClaimed];
    account.store[kGathered] = 0;
    account.store[kSince] = now();
    const OnlineRewardState next = onlineRewardState(account);
    request.reply(next.step, Millis{next.wait}, RewardEntries{gains});
}

void tellWait(Request& request) {
    request.reply(Millis{onlineRewardState(request.account()).wait});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::ClaimOnlineReward, claim);
    routes.on(Msg::OnlineTime, tellWait);
    routes.on(Event::SignedIn, resume);
    routes.on(Event::SignedOut, pause);
});

}  // namespace

OnlineRewardState onlineRewardState(const Account& account) {
    const onLineRewardConfig* step = tables().getOnLineRewardDictionary().get(account.store[kClaimed] + 1);
    if (!step) return {OnlineRewardState::kNoneLeft, 0};
    return {step->getId(), std::max<int64_t>(0, step->getTime() * kSecond - gathered(account))};
}

}  // namespace server
