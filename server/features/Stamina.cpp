// The three sources of stamina: rest, purchase and the peach banquet.

#include "server/Feature.h"

namespace server {
namespace {

constexpr int64_t kRestPerPoint = 3 * kMinute;
constexpr int kPrice = 20, kBought = 100;
constexpr int kBanquetStamina = 100;
/// One sitting follows another all day, and a player may eat once at each.
constexpr int64_t kSittingLength = 6 * kHour;

constexpr const char* kRestingSince = "stamina.restingSince";
/// In an account the last sitting attended; in the shared store the last one proclaimed.
constexpr const char* kSitting = "banquet.sitting";

void startResting(Account& account, int) {
    account.store[kRestingSince] = now();
}

/// Stamina returns only between sessions, since no message could tell a signed-in client of it.
void wake(Account& account, int) {
    const int64_t since = account.store[kRestingSince];
    const int64_t room = allowances(account).getTiliTop() - account.stamina;
    if (since > 0 && now() > since && room > 0)
        credit(account.stamina, std::min(room, (now() - since) / kRestPerPoint));
    account.store[kRestingSince] = now();
}

void buy(Request& request) {
    Account& account = request.account();
    require(account.staminaBoughtToday++ < allowances(account).getTiliBuyNum(), Error::NoTriesLeft);
    spend(account, RewardId::Yuanbao, kPrice);
    credit(account.stamina, kBought);
    request.reply(account.yuanbao, account.stamina);
}

int64_t currentSitting() {
    return localTime() / kSittingLength + 1;
}

bool canFeast(const Account& account) {
    return account.store[kSitting] != currentSitting();
}

void feast(Request& request) {
    Account& account = request.account();
    require(canFeast(account), Error::AlreadyClaimed);
    account.store[kSitting] = currentSitting();
    credit(account.stamina, kBanquetStamina);
    announce(account, Event::BanquetAttended);
    request.reply(kBanquetStamina, int{canFeast(account)});
}

void proclaimSitting() {
    if (world().shared()[kSitting] == currentSitting()) return;
    world().shared()[kSitting] = currentSitting();
    broadcast(Broadcast::BanquetBegun);
}

const Feature kFeature([](Routes& routes) {
    routes.on(Event::SignedIn, wake);
    routes.on(Event::SignedOut, startResting);
    routes.on(Msg::BuyStamina, buy);
    routes.on(Msg::BanquetState, [](Request& request) { request.reply(int{canFeast(request.account())}); });
    routes.on(Msg::ClaimBanquet, feast);
    routes.onTick(proclaimSitting);
});

}  // namespace
}  // namespace server
