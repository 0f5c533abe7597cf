// Strengthening equipment, and the cool-down that it builds up.

#include "data/HeroCosts.h"
#include "server/Feature.h"
#include "server/account/Cooldown.h"

namespace server {
namespace {

constexpr const char* kCoolsAt = "forge.coolsAt";
constexpr int64_t kCooldownOfSuccess = 1 * kMinute;
constexpr int64_t kLockingCooldown = 10 * kMinute;
/// For each attempt that the boost makes certain; the screen's caption names it.
constexpr int kBoostYuanbao = 5;

/// The next attempt on a piece.
struct Attempt {
    int stones;
    int gold;
    int yuanbao;
    int chance;
};

Attempt nextAttempt(const Account& account, int quality, int level, bool boosted) {
    const int chance = HeroCosts::strengthenChance(quality, level, account.vipLevel);
    return {ConfigUtils::getQiangHuaShiInQH(level, quality), ConfigUtils::getCoinInQH(level, quality),
            boosted && chance < HeroCosts::kCertain ? kBoostYuanbao : 0,
            boosted ? HeroCosts::kCertain : chance};
}

int cooldownLeft(const Account& account) {
    return static_cast<int>(timeUntil(account.store[kCoolsAt]));
}

/// One key goes on until the forge is too hot, the piece is at its highest level or something runs out.
void strengthen(Request& request, bool oneKey) {
    Account& account = request.account();
    const std::string key = request.readString();
    const bool boosted = request.readInt() != 0;
    OwnedItem piece = account.item(key);
    require(ConfigUtils::isEquipItem(piece.id), Error::BadRequest);
    const int quality = itemRow(piece.id).getQuality();
    require(HeroCosts::canStrengthen(quality, piece.amount), Error::HighestLevel);
    require(cooldownLeft(account) < kLockingCooldown + kClockSlack, Error::CoolingDown);

    OwnedItem stones{stackKey(HeroCosts::stoneFor(quality)), HeroCosts::stoneFor(quality), 0};
    const int goldBefore = account.gold;
    const auto mayGoOn = [&](const Attempt& next) {
        return oneKey && HeroCosts::canStrengthen(quality, piece.amount) &&
               cooldownLeft(account) < kLockingCooldown && account.gold >= next.gold &&
               account.yuanbao >= next.yuanbao && account.countOf(stones.id) >= next.stones;
    };
    Attempt attempt = nextAttempt(account, quality, piece.amount, boosted);
    do {
        spend(account, RewardId::Gold, attempt.gold);
        spend(account, RewardId::Yuanbao, attempt.yuanbao);
        stones.amount += spend(account, stones.id, attempt.stones).amount;
        announce(account, Event::Strengthened);
        if (world().random().chance(attempt.chance)) {
            ++piece.amount;
            account.store[kCoolsAt] = now() + cooldownLeft(account) + kCooldownOfSuccess;
        }
        attempt = nextAttempt(account, quality, piece.amount, boosted);
    } while (mayGoOn(attempt));

    // Found anew, since a stack that ran out has moved the rest of the bag.
    account.item(key) = piece;
    request.reply(key, piece.id, stones, goldBefore - account.gold, piece.amount, cooldownLeft(account),
                  account.yuanbao);
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::StrengthenOnce, [](Request& request) { strengthen(request, false); });
    routes.on(Msg::StrengthenToLimit, [](Request& request) { strengthen(request, true); });
    routes.on(Msg::StrengthenCooldown,
              [](Request& request) { request.reply(cooldownLeft(request.account())); });
    routes.on(Msg::ClearStrengthenCooldown, [](Request& request) {
        request.reply(buyOffCooldown(request.account(), kCoolsAt, HeroCosts::kClearCooldownYuanbao));
    });
});

}  // namespace
}  // namespace server
