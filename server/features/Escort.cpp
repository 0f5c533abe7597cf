// The journey west: escorts that travel for some minutes and can be raided on the way.

#include "data/ActivityRules.h"
#include "data/OpenLevel.h"
#include "server/Feature.h"
#include "server/account/Battle.h"

namespace server {
namespace {

using namespace EscortRules;

constexpr int kRaidsPerDay = 4;
// Taken from the gold still left, so each raid yields less: of 1000 the first takes 200, the next
// 160 of the remaining 800.
constexpr int kLootPercent = 20;
/// The road shows so many computer-run escorts, out of the `kNeighbours` nearest in level.
constexpr int kComputerEscorts = 6, kNeighbours = 18;
constexpr int kMostEscortsShown = 12;
/// The game places an escort by the thousandths of its way done; computer-run escorts nearer each other than
/// this would stand on each other's names.
constexpr int64_t kRoadLength = 1000, kRowsApart = 110;

/// The grades above the lowest that the next escort has been refreshed to.
constexpr const char* kRaised = "escort.raised";
/// The escort under way or waiting to be paid; its grade is 0 when there is none.
constexpr const char* kGrade = "escort.grade";
constexpr const char* kArrivesAt = "escort.arrivesAt";
constexpr const char* kGold = "escort.gold";
constexpr const char* kPrestige = "escort.prestige";
constexpr const char* kRaidsSuffered = "escort.raidsSuffered";
/// Daily.
constexpr const char* kEscorts = "escort.escorts";
constexpr const char* kRefreshes = "escort.refreshes";
constexpr const char* kRaids = "escort.raids";

const xiTianQuJingConfig& gradeRow(int grade) {
    return row(tables().getQujingDictionary(), grade);
}

int nextGrade(const Account& account) {
    // The store holds steps above the lowest grade, so a player who never refreshed has 0 there
    // and gets grade 1.
    return 1 + static_cast<int>(account.store[kRaised]);
}

bool isOnRoad(const Account& account) {
    // The grade is needed too, because claim clears it and leaves the arrival time. An escort
    // counts as arrived up to kClockSlack early.
    return account.store[kGrade] != 0 && timeUntil(account.store[kArrivesAt]) > kClockSlack;
}

bool hasArrived(const Account& account) {
    return account.store[kGrade] != 0 && !isOnRoad(account);
}

int lootOf(const Account& account) {
    // Fractions are dropped: 999 gold gives 199.
    return static_cast<int>(account.store[kGold] * kLootPercent / 100);
}

void setOut(Account& account, int grade, int percentDone = 0) {
    const xiTianQuJingConfig& kind = gradeRow(grade);
    account.store[kGrade] = grade;
    // Divides last so that parts of a minute survive: 10 minutes with 25 percent done leave 7.5.
    account.store[kArrivesAt] = now() + kMinute * kind.getTime() * (100 - percentDone) / 100;
    // Pay is fixed by the level at departure; rising on the way doesn't change it.
    account.store[kGold] = int64_t{kind.getMoneyCoe()} * account.level();
    account.store[kPrestige] = int64_t{kind.getswCoe()} * account.level();
    account.store[kRaidsSuffered] = 0;
}

/// Some computer-run players near a level; those who are at home set out, spread along the road.
std::vector<const Account*> computerEscorts(int level) {
    // Six places start at 12, 25, 38, 51, 64 and 77 percent. Neighbours are 130 thousandths apart,
    // more than kRowsApart, and none starts at the end.
    constexpr int kPercentApart = 13, kHeadStart = 12;
    std::vector<const Account*> near = world().players();
    std::erase_if(near, [](const Account* player) { return !player->isComputer(); });
    std::ranges::stable_sort(near, {},
                             [level](const Account* player) { return std::abs(player->level() - level); });
    // Relies on at least kNeighbours computer-run players, since a shorter list would be filled up
    // with null pointers.
    near.resize(kNeighbours);

    std::vector<const Account*> chosen;
    for (int place = 0; place < kComputerEscorts; ++place) {
        const Account* player = world().random().pick(near);
        // Removed once picked, so nobody is chosen twice; with 18 candidates for 6 places the list
        // can't run out.
        std::erase(near, player);
        // Those still travelling keep their escort, so they stay where they were when the road is
        // looked at again.
        if (!isOnRoad(*player))
            setOut(world().edit(player->id), world().random().between(1, kGrades),
                   kHeadStart + place * kPercentApart);
        chosen.push_back(player);
    }
    return chosen;
}

int64_t placeOnRoad(const Account& escort) {
    const int64_t whole = kMinute * gradeRow(static_cast<int>(escort.store[kGrade])).getTime();
    // With 4 of 10 minutes left the place is 1000 - 400 = 600. A way without length would divide
    // by zero, so it counts as place 0.
    return whole > 0 ? kRoadLength - timeUntil(escort.store[kArrivesAt]) * kRoadLength / whole : 0;
}

std::vector<const Account*> roadSeenBy(const Account& account) {
    std::vector<const Account*> road;
    for (const Account* escort : computerEscorts(account.level())) {
        const auto isNear = [&](const Account* other) {
            return std::abs(placeOnRoad(*other) - placeOnRoad(*escort)) < kRowsApart;
        };
        // Drops a computer-run escort that would crowd one already placed or the viewer's own.
        // isOnRoad must come before isNear, because a viewer without an escort has no grade to
        // look up.
        if (std::ranges::none_of(road, isNear) && !(isOnRoad(account) && isNear(&account)))
            road.push_back(escort);
    }
    for (const Account* player : world().players()) {
        // The viewer's own escort is added even to a full road, which can thus hold 13. Others
        // stop at 12.
        const bool hasRoom = std::ssize(road) < kMostEscortsShown || player == &account;
        if (hasRoom && !player->isComputer() && isOnRoad(*player)) road.push_back(player);
    }
    return road;
}

void writePay(Request& request, const Account& account) {
    request.reply(account.store[kGrade], account.store[kGold], account.store[kPrestige]);
}

void tellState(Request& request) {
    const Account& account = request.account();
    // The last number tells the client whether the pay follows.
    request.reply(kEscortsPerDay - account.daily[kEscorts], account.daily[kRefreshes],
                  kRaidsPerDay - account.daily[kRaids], int{hasArrived(account)});
    if (hasArrived(account)) writePay(request, account);
    // More than a lookup: it may send idle computer-run players on their way.
    const std::vector<const Account*> road = roadSeenBy(account);
    request.reply(road.size());
    for (const Account* player : road) {
        request.reply(int{player == &account}, Millis{timeUntil(player->store[kArrivesAt])},
                      player->store[kGrade], player->id, player->nickname);
    }
}

int rolledFrom(int grade) {
    const int roll = world().random().between(1, 100);
    // One roll serves both ends. With 30 up and 20 down, 1 to 30 raises, 81 to 100 lowers and the
    // rest keeps the grade; the result stays within 1 and kGrades.
    if (roll <= gradeRow(grade).getProbUp()) return std::min(grade + 1, kGrades);
    return roll > 100 - gradeRow(grade).getProbDown() ? std::max(grade - 1, 1) : grade;
}

void refresh(Request& request) {
    Account& account = request.account();
    const bool summons = request.readInt(0, 1) == 1;
    // The price depends on the refreshes made before this one, as the count rises after it is
    // read. A summons doesn't touch the count.
    const int price = summons ? kSummonPrice : refreshPrice(kFreeRefreshes - account.daily[kRefreshes]++);
    spend(account, RewardId::Yuanbao, price);
    // Grades are stored as steps above the lowest, hence the 1 taken off, which nextGrade adds
    // again.
    account.store[kRaised] = (summons ? kGrades : rolledFrom(nextGrade(account))) - 1;
    request.reply(nextGrade(account), price, account.daily[kRefreshes]);
}

void start(Request& request) {
    Account& account = request.account();
    require(account.level() >= OpenLevel::Escort, Error::LevelTooLow);
    require(!isOnRoad(account), Error::NotFinished);
    require(++account.daily[kEscorts] <= kEscortsPerDay, Error::NoTriesLeft);
    // Pay not yet claimed is mailed now, because setOut overwrites it.
    if (hasArrived(account)) {
        sendMail(account, MailKind::EscortArrived, {},
                 {{RewardId::Gold, static_cast<int>(account.store[kGold])},
                  {RewardId::Prestige, static_cast<int>(account.store[kPrestige])}});
    }
    setOut(account, nextGrade(account));
    // Reset after setOut has used the raised grade, so the next escort begins at the lowest again.
    account.store[kRaised] = 0;
    request.reply(account.store[kGrade], account.daily[kEscorts]);
    announce(account, Event::EscortStarted);
}

void claim(Request& request) {
    Account& account = request.account();
    // Grade 0 means there is nothing to pay, so a second claim stops here.
    require(account.store[kGrade] != 0, Error::AlreadyClaimed);
    require(hasArrived(account), Error::NotFinished);
    credit(account.gold, account.store[kGold]);
    credit(account.prestige, account.store[kPrestige]);
    // The same prestige is credited twice, once to the standing and once to the coins.
    credit(account.prestigeCoins, account.store[kPrestige]);
    writePay(request, account);
    // Cleared last, since writePay still reads the grade.
    account.store[kGrade] = 0;
}

const Account& readTraveller(Request& request) {
    const Account& traveller = found(world().find(request.readInt()), Error::NoSuchPlayer);
    // Shared by look and raid, so an escort that has arrived can be neither viewed nor robbed.
    require(isOnRoad(traveller), Error::NotFound);
    return traveller;
}

void look(Request& request) {
    const Account& traveller = readTraveller(request);
    request.reply(traveller.id, traveller.level(), traveller.nickname, traveller.roleKind,
                  teamPower(traveller), traveller.store[kRaidsSuffered], lootOf(traveller));
}

/// The client announces the drop's experience as the loot, so that repeats the gold.
Drop plunder(Account& raider, Account& victim) {
    // Worked out once, before the gold is lowered; asking lootOf again afterwards would give a
    // smaller sum.
    const int loot = lootOf(victim);
    victim.store[kGold] -= loot;
    ++victim.store[kRaidsSuffered];
    sendMail(victim, MailKind::EscortRaided, fmt::format("{},{}", raider.nickname, loot));
    return grantDrop(raider, loot, loot, {});
}

void raid(Request& request) {
    Account& account = request.account();
    const Account& victim = readTraveller(request);
    require(account.level() >= OpenLevel::Escort, Error::LevelTooLow);
    require(victim.id != account.id && victim.store[kRaidsSuffered] < kMostInterceptionsSuffered,
            Error::NotAllowed);
    // A raid is used up even if the battle is lost, whereas the victim's count rises in plunder
    // and so just after a win.
    require(++account.daily[kRaids] <= kRaidsPerDay, Error::NoTriesLeft);
    const Battle battle = fight(sideOf(account), sideOf(victim));
    // A lost raid leaves the victim's account alone and reports an empty drop.
    pushReport(request, battle, battle.won ? plunder(account, world().edit(victim.id)) : Drop{});
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::EscortState, tellState);
    // Tells the grade the next escort would have, without rolling or charging.
    routes.on(Msg::EscortChoice, [](Request& request) { request.reply(nextGrade(request.account())); });
    routes.on(Msg::EscortRefresh, refresh);
    routes.on(Msg::EscortStart, start);
    routes.on(Msg::ClaimEscortReward, claim);
    routes.on(Msg::EscortLookAtPlayer, look);
    routes.on(Msg::EscortIntercept, raid);
});

}  // namespace
}  // namespace server
