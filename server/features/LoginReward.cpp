// One reward for each day of play; after the table's last day it starts over.

#include "server/Feature.h"

namespace server {
namespace {

constexpr const char* kDaysClaimed = "login.daysClaimed";
/// Daily.
constexpr const char* kClaimed = "login.claimed";

/// How many rows show as claimed, which is also the index of the next. A finished week shows until midnight.
int rowsClaimed(const Account& account) {
    const int64_t rows = tables().getLoginRewardDictionary().size();
    require(rows > 0, Error::NotOpen);
    const int today = account.daily[kClaimed] ? 1 : 0;
    return static_cast<int>((account.store[kDaysClaimed] - today) % rows) + today;
}

void tellState(Request& request) {
    const Account& account = request.account();
    request.reply(account.daily[kClaimed], rowsClaimed(account));
}

void claim(Request& request) {
    Account& account = request.account();
    const int day = request.readInt();
    require(!account.daily[kClaimed], Error::AlreadyClaimed);
    require(day == rowsClaimed(account), Error::NotOpen);
    account.daily[kClaimed] = true;
    ++account.store[kDaysClaimed];
    const Gains gains =
        grant(account, parseRewards(row(tables().getLoginRewardDictionary(), day + 1).getReward()));
    request.reply(account.daily[kClaimed], day, RewardEntries{gains});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::LoginRewardState, tellState);
    routes.on(Msg::ClaimLoginReward, claim);
});

}  // namespace
}  // namespace server
