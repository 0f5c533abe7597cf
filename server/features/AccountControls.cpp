// The pages by which a test reads and prepares accounts.

#include "server/Feature.h"
#include "server/account/Enrolment.h"
#include "server/core/Json.h"
#include "util/Numbers.h"

namespace server {
namespace {

// The highest value that a page accepts for an amount that has no bound of its own.
constexpr int kMost = std::numeric_limits<int>::max();
constexpr std::string_view kDailyPrefix = "daily.", kStarsPrefix = "stars.", kItemPrefix = "item.",
                           kGuidePrefix = "guide.";

// Both directions use this table: audit reports each entry and setOne sets it, so a balance added
// here can be read and prepared at once.
const std::map<std::string, int Account::*> kBalances{
    {"gold", &Account::gold},         {"yuanbao", &Account::yuanbao},
    {"prestige", &Account::prestige}, {"prestigeCoins", &Account::prestigeCoins},
    {"stamina", &Account::stamina},   {"bagSize", &Account::bagSize},
};

int bagCapacity() {
    return ConfigUtils::getConfigConstantValue(Constant::BagCapacity);
}

// Gives "id,amount", and for an artifact also whether it is unsealed, as a number: "12,3" for a
// stack, "40,1,0" for a sealed artifact.
std::string describe(const OwnedItem& item) {
    const bool isArtifact =
        ConfigUtils::isEquipItem(item.id) && itemRow(item.id).getSubType() == EquipSlot::Artifact;
    return fmt::format("{},{}", item.id, item.amount) +
           (isArtifact ? fmt::format(",{:d}", item.unsealed) : "");
}

/// What the client's copy must agree with.
std::string audit(const Query& query) {
    const Account& account = found(findByCode(query.text("code")), Error::NoSuchPlayer);
    json::Object facts;
    for (const auto& [name, balance] : kBalances) facts.emplace_back(name, std::to_string(account.*balance));
    // The fact is named by the item's key in the bag, whereas setOne reads an item id after the
    // same prefix.
    for (const OwnedItem& item : account.bag) facts.emplace_back("item." + item.key, describe(item));
    const vipNumConfig& allowed = allowances(account);
    // The second number is what is left of today's stamina purchases, not the allowance itself.
    facts.emplace_back(
        "vip", fmt::format("{},{},{}", account.vipLevel, allowed.getTiliBuyNum() - account.staminaBoughtToday,
                           allowed.getJingjiChangNum()));
    for (const auto& [heroId, hero] : account.heroes) {
        facts.emplace_back(fmt::format("hero.{}", heroId),
                           fmt::format("{},{},{}", hero.level, hero.exp, hero.skillId));
        for (const auto& [slot, piece] : hero.worn) {
            facts.emplace_back(fmt::format("worn.{}.{}", heroId, slot),
                               fmt::format("{},{},{}", piece.key, piece.id, piece.amount));
        }
    }
    for (const auto& [station, heroId] : account.formation)
        facts.emplace_back(fmt::format("station.{}", station), std::to_string(heroId));
    for (const auto& [missionId, stars] : account.stars) {
        // A mission set to no stars keeps its entry in the account, so it is left out here to read
        // the same as one never won.
        if (stars > 0) facts.emplace_back(fmt::format("stars.{}", missionId), std::to_string(stars));
    }
    return json::text(facts);
}

// Ends only when the bag reports itself full, so each piece granted must take up room of its own.
void fillBag(Account& account) {
    while (!account.isBagFull()) grantItem(account, equipmentOf(Quality::White).at(0));
}

/// Leaves so many heroes beside the role; those outside the team go first.
void setHeroCount(Account& account, size_t count) {
    // Signed, as a shortfall is negative: six heroes with three asked for give 6 - 1 - 3 = 2 to
    // remove, and three heroes give -1, one to recruit.
    const auto surplus = [&] { return std::ssize(account.heroes) - 1 - static_cast<int>(count); };
    // The first round removes heroes outside the team, the second those in it, each stopping once
    // nothing is surplus. Both start at the second entry, since the first is taken to be the role
    // and must stay.
    for (const bool fromTeam : {false, true}) {
        for (auto hero = std::next(account.heroes.begin()); hero != account.heroes.end() && surplus() > 0;)
            hero = account.isInTeam(hero->first) == fromTeam ? account.heroes.erase(hero) : std::next(hero);
    }
    // A station may still name a hero that has just been removed; the formation must hold only
    // heroes that the account owns.
    std::erase_if(account.formation,
                  [&](const auto& station) { return !account.heroes.contains(station.second); });
    // A shortfall is filled from the lowest quality up. The surplus is worked out anew before each
    // hero, so recruiting stops at exactly the number asked for.
    for (int quality = Quality::White; quality <= Quality::Purple; ++quality) {
        for (const int heroId : recruitableHeroes(quality)) {
            if (surplus() < 0 && !account.heroes.contains(heroId)) recruit(account, heroId);
        }
    }
    // Some heroes may have been recruited by now; it is the transaction that puts them back when
    // this is thrown.
    if (surplus() < 0) throw std::invalid_argument("there are not that many heroes");
}

void setLevel(Account& account, int level) {
    // A level is accepted only if the experience table has a row for it, so a number missing at
    // either end is refused alike.
    require(tables().getAllRoleExpDictionary().contains(level), Error::HighestLevel);
    account.role().level = level;
    account.role().exp = 0;
}

void setItemCount(Account& account, int itemId, int count) {
    // The old stacks go first, which makes the count a total and frees their room: with 5 held and
    // 3 asked for, 3 remain.
    std::erase_if(account.bag, [itemId](const OwnedItem& item) { return item.id == itemId; });
    grant(account, {{itemId, count}}, IfBagFull::Refuse);
}

// Whole names are tried first, then prefixes. A name that matches none is a key of the account's
// store, which lets a test set a feature's own values, such as "arena.wins", without a branch
// here.
void setOne(Account& account, const Query& query, const std::string& name) {
    // Read only in the branches that call it, because values such as a nickname are not numbers.
    const auto amount = [&] { return query.number(name, 0, kMost); };
    const auto idAfter = [&](std::string_view prefix) { return leadingInt(name.substr(prefix.size())); };
    if (kBalances.contains(name)) {
        account.*kBalances.at(name) = name == "bagSize" ? query.number(name, 0, bagCapacity()) : amount();
    } else if (name == "level") {
        setLevel(account, amount());
    } else if (name == "vip") {
        account.vipLevel = row(tables().getVipNumConfigDictionary(), amount()).getId();
        // What the level takes, so that the next payment finds the account as it would be.
        const vipLevelConfig* step = tables().getVipLevelConfigDictionary().get(account.vipLevel);
        // A level without a row in this table counts as nothing paid.
        account.paid = step ? step->getNeedRmb() : 0;
    } else if (name == "heroes") {
        setHeroCount(account, amount());
    } else if (name == "nickname") {
        // The role kind that the account already has is passed on, so only the name is meant to
        // change.
        createRole(account, query.text(name), account.roleKind);
    } else if (name == "tutorial" && query.text(name) == "done") {
        finishTutorial(account);
    } else if (name.starts_with(kItemPrefix)) {
        setItemCount(account, itemRow(idAfter(kItemPrefix)).getId(), amount());
    } else if (name.starts_with(kStarsPrefix)) {
        account.stars[row(tables().getMissionDictionary(), idAfter(kStarsPrefix)).getId()] =
            query.number(name, 0, 3);
    } else if (name.starts_with(kGuidePrefix)) {
        // Any step, as an account saved under other tables may hold.
        account.guides[row(tables().getMainGuideDictionary(), idAfter(kGuidePrefix)).getMainGuideId()] =
            query.number(name);
    } else if (name.starts_with(kDailyPrefix)) {
        // The prefix is cut off, so "daily.arena.fights" sets the "arena.fights" that the arena
        // counts for the day.
        account.daily[name.substr(kDailyPrefix.size())] = query.number(name);
    } else {
        account.store[name] = query.number(name);
    }
}

std::string prepare(const Query& query) {
    Account& account = accountOfCode(query.text("code"));
    const std::string bag = query.has("bag") ? query.text("bag") : "";
    if (query.has("bag") && bag != "empty" && bag != "full")
        throw std::invalid_argument("bag must be empty or full");
    // The bag is emptied before any item is put in, and filled once its size is settled.
    if (bag == "empty") account.bag.clear();
    for (const auto& [name, value] : query.values) {
        // These two steer the page itself; setOne would take them for keys of the store.
        if (name != "code" && name != "bag") setOne(account, query, name);
    }
    if (bag == "full") fillBag(account);
    // Comes last so that the tasks are judged by the finished account, with its bag filled.
    updateTasks(account);
    return "ok";
}

// The count falls before each file is touched: with 2, two files are replaced or removed and the
// program ends before the third; with 0 it ends before the first. A transaction that changes
// nothing leaves the count standing.
std::string killAfterWrites(const Query& query) {
    world().killAfterWrites(query.number("after", 0, kMost));
    return "ok";
}

std::string failDrafts(const Query& query) {
    // Without a count one draft fails. If 7 drafts have been made, draft 2 with count 3 fails
    // numbers 9 to 11; a count of 0 makes an empty range, which ends an earlier order.
    world().failDrafts(query.number("draft", 1, kMost),
                       query.has("count") ? query.number("count", 0, kMost) : 1);
    return "ok";
}

const Feature kFeature([](Routes& routes) {
    routes.control("account", audit);
    routes.control("fail", failDrafts);
    routes.control("set", prepare);
    routes.control("kill", killAfterWrites);
});

}  // namespace
}  // namespace server
