// The world boss. It rises every hour and stays until it is slain or the hour is nearly over; then its
// attackers are paid by mail.

#include "data/ActivityRules.h"
#include "data/OpenLevel.h"
#include "server/Feature.h"
#include "server/account/Battle.h"
#include "server/account/Cooldown.h"

namespace server {
namespace {

using namespace BossRules;

// A stay of 55 minutes leaves the last five of each hour without a boss, in which the rising is
// settled before the next begins.
constexpr int64_t kStay = 55 * kMinute, kCooldown = 2 * kMinute;
constexpr int kRankingRows = 10;
/// The strongest computer-run players attack at a steady pace, which never suffices to slay the boss.
constexpr int kComputerAttackers = 10, kComputerDamagePerPower = 20;
constexpr int64_t kComputerPause = 10 * kMinute;
constexpr int kDamagePerGold = 10, kFirstPlacePrestige = 600, kLastBlowYuanbao = 100;

/// Shared: the hour of the present rising, counted from 1970, and the players who have attacked in it.
constexpr const char* kRising = "boss.rising";
constexpr const char* kAttackers = "boss.attackers";
/// Shared: the last rising that has ended.
constexpr const char* kEnded = "boss.ended";
// Per account: the sum over the attacks of one rising. It is not a daily value, and endRising sets
// it back to 0.
constexpr const char* kDamage = "boss.damage";
// Per account: the moment from which the next attack is allowed.
constexpr const char* kReadyAt = "boss.readyAt";
/// Daily.
constexpr const char* kGoldCheers = "boss.goldCheers";
constexpr const char* kYuanbaoCheers = "boss.yuanbaoCheers";

// Points at an account of the world and owns nothing. The damage is a copy, so it stays as it was
// when the ranking was made.
struct Attacker {
    const Account* account;
    int64_t damage;
};

// Only the first row of the table is used.
const worldBossConfig& boss() {
    return *tables().getWorldBossDictionary().values().at(0);
}

int fullHealth() {
    return static_cast<int>(boss().getHp());
}

// The rising is stored as a number of hours and is multiplied back into a moment. At 10:20 a boss
// that rose at 10:00 gives 20 minutes; a rising left over from an earlier hour gives kStay, which
// isOpen takes as over.
int64_t timeRisen() {
    return std::clamp<int64_t>(localTime() - world().shared()[kRising] * kHour, 0, kStay);
}

// There are two ways to be closed: the rising was marked as ended, as after a slaying, or its 55
// minutes have passed.
bool isOpen() {
    return world().shared()[kEnded] != world().shared()[kRising] && timeRisen() < kStay;
}

/// By damage, the greatest first.
std::vector<Attacker> ranking() {
    std::vector<Attacker> attackers;
    const std::vector<const Account*> players = world().players();
    // The computer-run players' attacks are worked out from the time and stored nowhere. They have
    // made 1 at the start and 1 + 2 = 3 after 25 minutes, so a team power of 500 then stands at 3
    // * 20 * 500 = 30000 damage.
    const int64_t attacks = 1 + timeRisen() / kComputerPause;
    // Walks the players from the back and stops once ten computer-run ones are found.
    for (auto player = players.rbegin();
         player != players.rend() && std::ssize(attackers) < kComputerAttackers; ++player) {
        if ((*player)->isComputer())
            attackers.push_back({*player, attacks * kComputerDamagePerPower * teamPower(**player)});
    }
    for (const int64_t userId : world().shared().list(kAttackers)) {
        if (const Account* player = world().find(userId))
            attackers.push_back({player, player->store[kDamage]});
    }
    // The sort is stable, so equal damage keeps the order of insertion: computer-run players
    // first, then the others by when they first attacked.
    std::ranges::stable_sort(attackers, std::greater<>(), &Attacker::damage);
    return attackers;
}

/// Only a player can strike the last blow.
int healthLeft() {
    // Health is not stored but worked out from the ranking at each call. The sum is kept in 64
    // bits and may fall below zero: 1000 health less 1200 damage is -200, which is returned as 1.
    int64_t health = fullHealth();
    for (const Attacker& attacker : ranking()) health -= attacker.damage;
    return static_cast<int>(std::max<int64_t>(health, 1));
}

// Computer-run players keep their ranks but get no mail. A player behind two of them is third and
// gets 1 + 600 / 3 = 201 prestige; damage of 2505 brings 1 + 250 = 251 gold. The damage is reset
// here so that the next rising starts from nothing.
void endRising() {
    int rank = 0;
    for (const Attacker& attacker : ranking()) {
        ++rank;
        if (attacker.account->isComputer()) continue;
        Account& account = world().edit(attacker.account->id);
        sendMail(account, MailKind::BossRankReward, std::to_string(rank),
                 {{RewardId::Prestige, 1 + kFirstPlacePrestige / rank}});
        sendMail(account, MailKind::BossDamageReward, std::to_string(attacker.damage),
                 {{RewardId::Gold, 1 + static_cast<int>(attacker.damage / kDamagePerGold)}});
        account.store[kDamage] = 0;
    }
    world().shared().list(kAttackers).clear();
    // Closes the boss for the rest of the hour and keeps keepSchedule from settling the same
    // rising again.
    world().shared()[kEnded] = world().shared()[kRising];
}

// The old rising is settled before kRising is overwritten; otherwise its attackers would go unpaid
// and count in the new one. If the new hour is first seen after its 55th minute, the boss is not
// announced, and the next tick ends that rising.
void keepSchedule() {
    Store& shared = world().shared();
    if (shared[kEnded] != shared[kRising] && !isOpen()) endRising();
    const int64_t hour = localTime() / kHour;
    if (shared[kRising] == hour) return;
    shared[kRising] = hour;
    if (isOpen()) broadcast(Broadcast::BossRisen);
}

void tellState(Request& request) {
    const Account& account = request.account();
    request.reply(int{isOpen()}, Millis{isOpen() ? kStay - timeRisen() : 0}, fullHealth(),
                  Millis{timeUntil(account.store[kReadyAt])}, account.daily[kGoldCheers],
                  account.daily[kYuanbaoCheers], isOpen() ? healthLeft() : 0);
}

void tellRanking(Request& request) {
    const Account& account = request.account();
    std::vector<Attacker> attackers = ranking();
    // Compares addresses, so the ranking has to point at the very object that the request holds.
    // The place is taken before the list is cut to ten rows: a player in 14th place is told 14,
    // and one who has not attacked is told 0.
    const auto own = std::ranges::find(attackers, &account, &Attacker::account);
    request.reply(own == attackers.end() ? 0 : own - attackers.begin() + 1, account.store[kDamage]);
    attackers.resize(std::min<size_t>(attackers.size(), kRankingRows));
    request.reply(attackers.size());
    for (const Attacker& attacker : attackers)
        request.reply(attacker.account->id, attacker.account->nickname, attacker.damage);
}

// The common gate for cheering, attacking and buying off the cooldown.
Account& entrant(Request& request) {
    require(isOpen(), Error::NotOpen);
    require(request.account().level() >= OpenLevel::WorldBoss, Error::LevelTooLow);
    return request.account();
}

void cheer(Request& request) {
    Account& account = entrant(request);
    const bool withYuanbao = request.readInt(0, 1) == 1;
    require(++account.daily[withYuanbao ? kYuanbaoCheers : kGoldCheers] <= kCheersPerDay, Error::NoTriesLeft);
    withYuanbao ? spend(account, RewardId::Yuanbao, kYuanbaoCheerPrice)
                : spend(account, RewardId::Gold, kGoldCheerPrice);
    request.reply(account.daily[kGoldCheers], account.daily[kYuanbaoCheers]);
}

// Raises the attack of each member by the bonus in percent: with a bonus of 30, an attack of 200
// becomes 260. The change is made to the side built for this battle.
Side cheeredSide(const Account& account) {
    const int64_t bonus = cheerBonus(account.daily[kGoldCheers], account.daily[kYuanbaoCheers]);
    Side side = sideOf(account);
    for (Combatant& member : side)
        credit(member.attributes[Attr::Atk], member.attributes[Attr::Atk] * bonus / 100);
    return side;
}

void attack(Request& request) {
    Account& account = entrant(request);
    // An attack that comes early by no more than kClockSlack is still accepted.
    require(timeUntil(account.store[kReadyAt]) <= kClockSlack, Error::CoolingDown);
    account.store[kReadyAt] = now() + kCooldown;
    Store& shared = world().shared();
    // A player is listed once however often they attack; a second entry would count their whole
    // damage twice in the ranking and in the boss's health.
    if (!shared.listHas(kAttackers, account.id)) shared.list(kAttackers).push_back(account.id);

    // The boss enters with the health left before this battle, whose damage is added only
    // afterwards.
    const Battle battle = fight(cheeredSide(account), bossSide(boss(), healthLeft()));
    account.store[kDamage] += battle.damageDealt;
    pushBossReport(request, battle, fullHealth());
    announce(account, Event::BossAttacked);
    if (!battle.won) return;
    sendMail(account, MailKind::BossLastBlow, boss().getName(), {{RewardId::Yuanbao, kLastBlowYuanbao}});
    broadcast(Broadcast::BossSlain, account.nickname);
    // Runs after this battle's damage has been added, so the slayer is also paid for rank and
    // damage, on top of the mail for the last blow.
    endRising();
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::BossState, tellState);
    routes.on(Msg::BossRanking, tellRanking);
    routes.on(Msg::BossCheer, cheer);
    routes.on(Msg::BossFight, attack);
    routes.on(Msg::ClearBossCooldown, [](Request& request) {
        request.reply(buyOffCooldown(entrant(request), kReadyAt, kCooldownPrice));
    });
    routes.onTick(keepSchedule);
});

}  // namespace
}  // namespace server
