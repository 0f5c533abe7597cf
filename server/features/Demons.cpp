// Catching demons. The hub offers it at any level, so the demons are measured to the player.

#include "data/ActivityRules.h"
#include "server/Feature.h"
#include "server/account/Battle.h"

namespace server {
namespace {

using namespace DemonRules;

constexpr int kSearchesPerDay = 20, kCatchesPerDay = 10;
// Each step of quality above White makes a demon this many levels stronger.
constexpr int kLevelsPerQuality = 3;

/// In percent, by quality.
using Odds = std::array<int, Quality::Purple>;
// Each row must add up to 100, since drawDemon walks along it with a roll of up to 100 and would
// otherwise run past the end.
constexpr Odds kSearchOdds{48, 31, 15, 6}, kEyeOdds{0, 25, 45, 30};

constexpr const char* kSouls = "demons.souls";
/// The demon that waits to be fought, and its level.
constexpr const char* kFound = "demons.found";
constexpr const char* kLevel = "demons.level";
/// The demon that has just won its fight and can still be bought.
constexpr const char* kEscaping = "demons.escaping";
/// Daily.
constexpr const char* kSearches = "demons.searches";
constexpr const char* kCatches = "demons.catches";

int heroOf(int64_t demonId) {
    return row(tables().getZhuoYaoNpcDictionary(), demonId).getHeroId();
}

int qualityOf(int64_t demonId) {
    return row(tables().getAllHerosDictionary(), heroOf(demonId)).getQuality();
}

int drawDemon(const Odds& odds) {
    int quality = Quality::White;
    // Takes each chance off the roll until nothing is left. By kSearchOdds, 80 leaves 32, then 1,
    // then less than 0, so it stops at the third quality; 48 leaves 0 and stays White. The leading
    // 0 of kEyeOdds never uses up a roll, so the eye never finds a White demon.
    for (int roll = world().random().between(1, 100); (roll -= odds.at(quality - Quality::White)) > 0;)
        ++quality;
    std::vector<int> demons = tables().getZhuoYaoNpcDictionary().keys();
    std::erase_if(demons, [quality](int demonId) { return qualityOf(demonId) != quality; });
    return world().random().pick(demons);
}

/// As many of the found demon's kind as the player has fighters.
Side packOf(const Account& account) {
    Side pack;
    // Stations run from 1 without gaps, whatever stations the player's own heroes hold. Kind and
    // level come from the store, but the number follows the present formation, so it can change
    // between search and fight.
    for (int station = 1; station <= std::ssize(account.formation); ++station)
        pack.push_back(monster(heroOf(account.store[kFound]), account.store[kLevel], station));
    return pack;
}

int powerOf(const Side& side) {
    int power = 0;
    for (const Combatant& member : side) power += fightPower(member.attributes);
    return power;
}

void tellState(Request& request) {
    const Account& account = request.account();
    request.reply(kSearchesPerDay - account.daily[kSearches], kCatchesPerDay - account.daily[kCatches],
                  account.store[kSouls], account.store[kFound]);
    // The power is sent just when a demon waits, so the reader must look at the id before it to
    // know whether more follows.
    if (account.store[kFound] != 0) request.reply(powerOf(packOf(account)));
}

void search(Request& request) {
    Account& account = request.account();
    const bool withEye = request.readInt(0, 1) == 1;
    if (withEye) {
        // The eye needs a catch to be left but doesn't use it up; fightDemon does that.
        require(account.daily[kCatches] < kCatchesPerDay, Error::NoTriesLeft);
        spend(account, RewardId::Yuanbao, kEyePrice);
    } else {
        // Counts first and compares after: the 20th search passes, the 21st is refused.
        require(++account.daily[kSearches] <= kSearchesPerDay, Error::NoTriesLeft);
    }
    const int demonId = drawDemon(withEye ? kEyeOdds : kSearchOdds);
    account.store[kFound] = demonId;
    // A player at level 30 who finds a demon two steps above White meets it at 36.
    account.store[kLevel] = account.level() + kLevelsPerQuality * (qualityOf(demonId) - Quality::White);
    // A new search gives up the demon that could still be bought.
    account.store[kEscaping] = 0;
    // packOf reads the found demon and its level from the store, so both must be written by now.
    request.reply(demonId, powerOf(packOf(account)));
}

Bounty bottle(Account& account, int64_t demonId) {
    // Shared by a won fight and a purchase, so both pay the same bounty and count for the daily
    // task.
    const Bounty bounty = bountyOf(qualityOf(demonId));
    credit(account.gold, bounty.gold);
    account.store[kSouls] += bounty.souls;
    announce(account, Event::DemonCaught);
    return bounty;
}

void fightDemon(Request& request) {
    Account& account = request.account();
    require(account.store[kFound] != 0, Error::NotFound);
    // The catch is used up whether the fight is won or lost.
    require(++account.daily[kCatches] <= kCatchesPerDay, Error::NoTriesLeft);
    // Must come before the found demon is cleared, because packOf looks it up in the store.
    const Battle battle = fight(sideOf(account), packOf(account));
    const int64_t demonId = std::exchange(account.store[kFound], 0);
    // A lost fight leaves the demon to capture, a won one leaves nothing to buy.
    account.store[kEscaping] = battle.won ? 0 : demonId;
    pushReport(request, battle, {.gold = battle.won ? bottle(account, demonId).gold : 0});
}

void capture(Request& request) {
    Account& account = request.account();
    const int demonId = request.readInt();
    // Without the test for 0, that id would match an empty offer. Taking the id out of the store
    // lets a demon be bought once.
    require(demonId != 0 && demonId == std::exchange(account.store[kEscaping], 0), Error::NotFound);
    spend(account, RewardId::Yuanbao, kCapturePrice);
    const Bounty bounty = bottle(account, demonId);
    request.reply(bounty.gold, bounty.souls);
}

void emptyGourd(Request& request) {
    Account& account = request.account();
    const int number = request.readInt(1, kGourdCount);
    // The client counts gourds from 1, the table from 0.
    require(isGourdFull(number - 1, account.store[kSouls]), Error::NotFinished);
    const Gourd& gourd = kGourds[number - 1];
    // Takes just the gourd's step; further souls stay for the next one.
    account.store[kSouls] -= gourd.step;
    request.reply(number, gourd.step,
                  RewardEntries{grant(account, {{Item::soulOfQuality(gourd.soulQuality), gourd.soulCount}})});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::DemonState, tellState);
    routes.on(Msg::DemonSearch, search);
    routes.on(Msg::DemonFight, fightDemon);
    routes.on(Msg::DemonCatchForYuanbao, capture);
    routes.on(Msg::ClaimDemonReward, emptyGourd);
});

}  // namespace
}  // namespace server
