// The arena: a ladder on which a winner takes the loser's place.

#include "data/ActivityRules.h"
#include "data/OpenLevel.h"
#include "server/Feature.h"
#include "server/account/Battle.h"
#include "server/account/Cooldown.h"
#include "server/account/Enrolment.h"

namespace server {
namespace {

constexpr int kFightsPerDay = 10;
constexpr int kOpponents = 4;
/// The opponents on offer stand one place further apart for every so many ranks.
constexpr int kRanksPerStride = 12;
constexpr int64_t kCooldown = 2 * kMinute;
constexpr int kGoldPerLevel = 100, kPrestigePerWin = 40;

// The ladder lies in the shared store and is saved with it; the other keys belong to each
// account's own store.
constexpr const char* kLadder = "arena.ladder";
constexpr const char* kWins = "arena.wins";
constexpr const char* kStreak = "arena.streak";
constexpr const char* kReadyAt = "arena.readyAt";
/// Counted both in all and for the day.
constexpr const char* kFights = "arena.fights";

/// User ids from the champion down: the computer-run players, and everyone who has entered the arena.
std::vector<int64_t>& arenaLadder() {
    // A reference into the shared store, so what callers change is saved or put back with the
    // transaction. The ladder is filled only while it is empty; later changes in power move
    // nobody.
    auto& ladder = world().shared().list(kLadder);
    if (!ladder.empty()) return ladder;
    std::multimap<int, int, std::greater<>> byPower;
    for (const Account* player : world().players()) {
        // A multimap, as players of equal power must all keep a place; among equals the lower id
        // stands higher, because players come by id.
        if (player->isComputer()) byPower.emplace(teamPower(*player), player->id);
    }
    for (const auto& [power, userId] : byPower) ladder.push_back(userId);
    return ladder;
}

/// A newcomer joins at the bottom.
int rankOf(const Account& account) {
    auto& ladder = arenaLadder();
    // Asking for a rank may therefore change the shared state, and even a look at the arena enters
    // the player.
    if (std::ranges::count(ladder, account.id) == 0) ladder.push_back(account.id);
    return static_cast<int>(std::ranges::find(ladder, account.id) - ladder.begin()) + 1;
}

// Ranks count from 1 and the list from 0; a rank beyond the ladder's end throws.
int holderOf(int rank) {
    return static_cast<int>(arenaLadder().at(rank - 1));
}

void swapPlaces(int rank, int otherRank) {
    std::swap(arenaLadder().at(rank - 1), arenaLadder().at(otherRank - 1));
}

/// Best first. Those at the very top are offered the places just below them too.
std::vector<int> ranksOnOffer(int rank) {
    // Rank 50 has a stride of 4 and is offered 34, 38, 42 and 46. Rank 3 starts at 1, skips itself
    // and is offered 1, 2, 4 and 5. The champion is offered 2 to 5, so the ladder must have at
    // least five places.
    const int stride = std::max(1, rank / kRanksPerStride);
    std::vector<int> ranks;
    for (int other = std::max(1, rank - kOpponents * stride); std::ssize(ranks) < kOpponents;
         other += stride) {
        if (other != rank) ranks.push_back(other);
    }
    return ranks;
}

/// What a rank earns each midnight.
Rewards dailyPrize(int rank) {
    constexpr int kEvenShareRank = 10;
    const auto share = [rank](int best) {
        // The champion gets the full amount and rank 11 half of it, 60000 * 10 / 20 = 30000 gold.
        // The division rounds down, so the floor of 1 keeps a far rank from getting nothing.
        return std::max(1, best * kEvenShareRank / (kEvenShareRank + rank - 1));
    };
    return {{RewardId::Gold, share(60000)},
            {RewardId::Prestige, share(1200)},
            {Item::StrengthenStone, share(60)},
            {Item::SpiritStone, share(20)}};
}

/// The VIP level's arena allowance counts fights bought beyond these, and the game offers no such purchase.
int64_t fightsLeft(const Account& account) {
    // The day's count can be set above the limit by a test, and the client is still told 0.
    return std::max<int64_t>(0, kFightsPerDay - account.daily[kFights]);
}

void tellState(Request& request) {
    const Account& account = request.account();
    require(account.level() >= OpenLevel::Arena, Error::LevelTooLow);
    const int rank = rankOf(account);
    std::vector<int> shown = ranksOnOffer(rank);
    // The player's own row comes last, after the opponents, and is included in the number of rows
    // sent ahead of them.
    shown.push_back(rank);
    request.reply(account.store[kWins], account.daily[kFights], fightsLeft(account),
                  timeUntil(account.store[kReadyAt]), rank, account.store[kStreak], shown.size());
    for (const int place : shown) {
        const Account& holder = found(world().find(holderOf(place)));
        request.reply(holder.level(), holder.nickname, holder.roleKind, place, teamPower(holder));
    }
    request.reply(dailyPrize(rank));
}

/// The drop carries the prestige in place of experience.
Drop win(Account& winner, Account& loser) {
    // Both ranks are read before the swap. If rank 9 beats rank 5, they trade places and the
    // loser's mail names 9, the place now held. Beating someone lower moves nobody but still earns
    // the win, the streak and the rewards.
    const int rank = rankOf(winner), loserRank = rankOf(loser);
    if (loserRank < rank) {
        swapPlaces(rank, loserRank);
        sendMail(loser, MailKind::ArenaDefeat, fmt::format("{},{}", winner.nickname, rank));
        if (loserRank == 1) broadcast(Broadcast::ArenaChampion, winner.nickname);
    }
    ++winner.store[kWins];
    ++winner.store[kStreak];
    credit(winner.prestige, kPrestigePerWin);
    return grantDrop(winner, kPrestigePerWin, kGoldPerLevel * winner.level(), {});
}

Drop lose(Account& loser, Account& defender) {
    loser.store[kStreak] = 0;
    // No places change on a defeat, so this is the rank that was defended.
    sendMail(defender, MailKind::ArenaDefended, fmt::format("{},{}", loser.nickname, rankOf(defender)));
    return {};
}

void challenge(Request& request) {
    Account& account = request.account();
    const int target = request.readInt();
    require(account.level() >= OpenLevel::Arena, Error::LevelTooLow);
    // The offer is worked out again from the present rank, so a target from an outdated list is
    // refused. A player's own rank is never on offer, which rules out fighting oneself.
    require(std::ranges::count(ranksOnOffer(rankOf(account)), target) > 0, Error::NotAllowed);
    require(fightsLeft(account) > 0, Error::NoTriesLeft);
    // With 1.5 seconds left the fight is allowed, with 3 it is refused.
    require(timeUntil(account.store[kReadyAt]) <= kClockSlack, Error::CoolingDown);
    // The try and the cooldown are charged before the fight, so a defeat costs as much as a win.
    ++account.daily[kFights];
    ++account.store[kFights];
    account.store[kReadyAt] = now() + kCooldown;

    // Opened for changes even though only the challenger acts, since either outcome sends the
    // defender mail that must be saved.
    Account& defender = world().edit(holderOf(target));
    const Battle battle = fight(sideOf(account), sideOf(defender));
    pushReport(request, battle, battle.won ? win(account, defender) : lose(account, defender));
    announce(account, Event::ArenaFought);
}

// Runs before the calendar empties the daily stores. It reads the list directly, so an arena that
// nobody has visited is not filled. Computer-run players get no mail but still count, so the prize
// follows the true place.
void mailPrizes() {
    int rank = 0;
    for (const int64_t userId : world().shared().list(kLadder)) {
        ++rank;
        const Account* holder = world().find(userId);
        // An id without an account is passed over here; edit would throw and undo the whole change
        // of day.
        if (holder && !holder->isComputer())
            sendMail(world().edit(userId), MailKind::ArenaRankReward, std::to_string(rank), dailyPrize(rank));
    }
}

std::string placeAtRank(const Query& query) {
    // This may add the player at the bottom, so it comes before the ladder's size is taken as the
    // lowest rank allowed.
    const int rank = rankOf(found(findByCode(query.text("code")), Error::NoSuchPlayer));
    swapPlaces(rank, query.number("rank", 1, static_cast<int>(arenaLadder().size())));
    return "ok";
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::ArenaState, tellState);
    routes.on(Msg::ArenaFight, challenge);
    routes.on(Msg::ClearArenaCooldown, [](Request& request) {
        request.reply(buyOffCooldown(request.account(), kReadyAt, ArenaRules::kCooldownPrice));
    });
    routes.onNewDay(mailPrizes);
    routes.control("arena", placeAtRank);
});

}  // namespace
}  // namespace server
