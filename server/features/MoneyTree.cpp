// The money tree.

#include "data/ActivityRules.h"
#include "data/OpenLevel.h"
#include "server/Feature.h"

namespace server {
namespace {

// Shaking the tree costs yuanbao and brings gold, at a price that `shake` looks up by the number
// of shakes already made that day.
constexpr int kBaseGold = 2000, kGoldPerLevel = 200;
constexpr int kDoublePercent = 15;

/// Daily.
constexpr const char* kShakes = "tree.shakes";

void shake(Request& request) {
    Account& account = request.account();
    require(account.level() >= OpenLevel::MoneyTree, Error::LevelTooLow);
    int64_t& shakes = account.daily[kShakes];
    require(shakes < TreeRules::kShakesPerDay, Error::NoTriesLeft);
    // The day's first shake takes the price at index 0; `shakes` is a reference, so the increment
    // also updates the daily count.
    const int paid = spend(account, RewardId::Yuanbao, TreeRules::kShakePrices.at(shakes++)).amount;
    // At level 30 this is 2000 + 200 * 30 = 8000, or 16000 when doubled.
    const int gold =
        (kBaseGold + kGoldPerLevel * account.level()) * (world().random().chance(kDoublePercent) ? 2 : 1);
    credit(account.gold, gold);
    request.reply(gold, paid, shakes);
    announce(account, Event::TreeShaken);
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::MoneyTreeState, [](Request& request) { request.reply(request.account().daily[kShakes]); });
    routes.on(Msg::ShakeMoneyTree, shake);
});

}  // namespace
}  // namespace server
