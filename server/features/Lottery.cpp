// The three chests of the lottery.

#include "server/Feature.h"

namespace server {
namespace {

// Draws prizes from three chests, each free after a wait and otherwise paid in yuanbao. `draw`
// settles the payment, fixes the quality and passes on to `drawHero` or `drawItem`, which grant
// the prize. The reply is built up along the way, so the order of these calls is the order of its
// fields: chest, yuanbao paid, prize. The times of the next free draws are kept in the account's
// store, while used free copper draws are counted by day.
enum ChestKind { Copper = 1, Silver, Gold };
enum Prize { HeroPrize = 1, ItemPrize };

/// The prices and waits are the ones that the client shows.
struct Chest {
    const char* freeAt;
    int price;
    int64_t wait;
    /// Of its usual prize; a lucky one is a grade better.
    int quality;
    int heroPercent;
};

// In the order of `ChestKind`, because `draw` takes `kind - Copper` as the index.
constexpr std::array<Chest, 3> kChests{{
    {"lottery.copperFreeAt", 10, 10 * kMinute, Quality::White, 15},
    {"lottery.silverFreeAt", 100, 24 * kHour, Quality::Green, 40},
    {"lottery.goldFreeAt", 300, 48 * kHour, Quality::Blue, 70},
}};
constexpr int kOpeningLevel = 9;
constexpr int kFreeCopperDraws = 5;
constexpr int kLuckyPercent = 25, kEquipmentPercent = 40;
constexpr int kCoinsPerQuality = 50, kSoulsOfDuplicate = 10;

/// Daily.
constexpr const char* kFreeCopperUsed = "lottery.freeCopperUsed";
constexpr const char* kDraws = "lottery.draws";

void tellWaits(Request& request) {
    const Account& account = request.account();
    request.reply(kFreeCopperDraws - account.daily[kFreeCopperUsed]);
    for (const Chest& chest : kChests) request.reply(Millis{timeUntil(account.store[chest.freeAt])});
}

/// Uses the free draw if there is one; gives the yuanbao paid.
int payForDraw(Account& account, int kind, const Chest& chest) {
    // Copper has a daily limit as well as a wait: after five free draws it costs 10 yuanbao even
    // when the wait is over.
    const bool usedUp = kind == Copper && account.daily[kFreeCopperUsed] >= kFreeCopperDraws;
    if (usedUp || timeUntil(account.store[chest.freeAt]) > kClockSlack)
        return spend(account, RewardId::Yuanbao, chest.price).amount;
    if (kind == Copper) ++account.daily[kFreeCopperUsed];
    // Counted from now, so free draws left unused do not pile up; a paid draw leaves this time as
    // it was.
    account.store[chest.freeAt] = now() + chest.wait;
    return 0;
}

void drawHero(Request& request, int quality) {
    Account& account = request.account();
    const int heroId = world().random().pick(recruitableHeroes(quality));
    const bool isDuplicate = account.heroes.contains(heroId);
    const Hero& hero = isDuplicate ? account.hero(heroId) : recruit(account, heroId);
    // A duplicate of quality 3 brings 150 coins, and ten souls further down; a new hero brings
    // neither.
    const int coins = isDuplicate ? kCoinsPerQuality * quality : 0;
    credit(account.prestigeCoins, coins);
    request.reply(HeroPrize, coins, heroId, hero.exp, hero.level, hero.skillId);
    if (isDuplicate) request.reply(grant(account, {{Item::soulOfQuality(quality), kSoulsOfDuplicate}}));
    if (quality == Quality::Purple) broadcast(Broadcast::LotteryHero, account.nickname, heroId);
}

void drawItem(Request& request, int quality) {
    Random& random = world().random();
    // All but the souls grow with the square of the quality: 5, 3 and 10 at quality 1 become 20,
    // 12 and 40 at quality 2.
    const Rewards stacks{{Item::soulOfQuality(quality), 5},
                         {Item::StrengthenStone, 5 * quality * quality},
                         {Item::SmallPill, 3 * quality * quality},
                         {Item::ArtifactShard, 10 * quality * quality}};
    const bool isEquipment = random.chance(kEquipmentPercent);
    const Reward prize = isEquipment ? Reward{random.pick(equipmentOf(quality)), 1} : random.pick(stacks);
    request.reply(ItemPrize, grantItem(request.account(), prize.id, prize.count));
    if (isEquipment && quality == Quality::Purple)
        broadcast(Broadcast::LotteryItem, request.account().nickname, prize.id);
}

void draw(Request& request) {
    Account& account = request.account();
    const int kind = request.readInt(Copper, Gold);
    const Chest& chest = kChests[kind - Copper];
    require(account.level() >= kOpeningLevel, Error::LevelTooLow);
    request.reply(kind, payForDraw(account, kind, chest));

    // The tutorial's draw always brings a good hero, for the station that opens a level later.
    const bool isFirst = account.store[kDraws]++ == 0;
    // The first draw skips the dice here and below, so it is a grade better and a hero, whichever
    // chest it opens.
    const int quality = chest.quality + (isFirst || world().random().chance(kLuckyPercent) ? 1 : 0);
    // Of 100 later silver draws about 40 bring a hero; of the other 60, 40% or 24 bring equipment
    // and 36 a stack.
    if (isFirst || world().random().chance(chest.heroPercent)) {
        drawHero(request, quality);
    } else {
        drawItem(request, quality);
    }
    announce(account, Event::LotteryDrawn);
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::LotteryCooldowns, tellWaits);
    routes.on(Msg::LotteryDraw, draw);
});

}  // namespace
}  // namespace server
