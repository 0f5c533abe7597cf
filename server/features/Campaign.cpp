// Campaign battles, which the client computes, and sweeps.

#include "server/Feature.h"
#include "server/account/Battle.h"

namespace server {
namespace {

constexpr int kStamina = 5;
constexpr int kEliteStamina = 10;
constexpr int kEliteTries = 3;
constexpr int kMostStars = 3;
// An elite mission is already held to three tries by countTries, so this limit matters for the
// others, where 99 sweeps cost 495 stamina.
constexpr int kMostSweeps = 99;
/// The chances, in percent, of each entry of a mission's drops after the first win.
constexpr int kEquipmentChance = 25;
constexpr int kStackChance = 70;

/// After this mission's battle the tutorial stages a win and reports that too, but credits only one drop. So
/// until it is won it takes a second result, and its drop has no items, which lets it be stated twice.
constexpr int kStagedMission = 26;
// Kept as a number in the account's store. Allowed means the first staged result was a loss, so a
// later win is still paid; AllowedAndPaid means it was a win, so the second result must not pay
// again.
enum Retake { NoRetake, Allowed, AllowedAndPaid };

/// The mission being fought, and the heroes who went.
const std::string kMissionKey = "campaign.mission";
const std::string kTeamKey = "campaign.team";
const std::string kRetakeKey = "campaign.retake";

bool isElite(const MissionConfig& mission) {
    // An even tens digit marks an elite map: 23 gives 2 and is elite, 13 gives 1 and is not.
    return mission.getBigMapId() / 10 % 2 == 0;
}

const MissionConfig& readOpenMission(Request& request) {
    const MissionConfig& mission = row(tables().getMissionDictionary(), request.readInt());
    require(openMissions(request.account()).contains(mission.getId()), Error::NotOpen);
    return mission;
}

void countTries(Account& account, const MissionConfig& mission, int tries) {
    // The new tries are added first and the sum is checked. With 2 elite tries used, one more
    // makes 3 and passes, while a sweep of two makes 4 and is refused as a whole. Other missions
    // are counted but not limited.
    const int today = account.triesToday[mission.getId()] += tries;
    require(!isElite(mission) || today <= kEliteTries, Error::NoTriesLeft);
}

std::vector<int64_t> teamOf(const Account& account) {
    std::vector<int64_t> team;
    for (const auto& [station, heroId] : account.formation) team.push_back(heroId);
    return team;
}

Rewards rollItems(const MissionConfig& mission, int wins) {
    Rewards items;
    for (const Reward& entry : parseRewards(mission.getItemDrop())) {
        const int chance =
            itemRow(entry.id).getType() == ItemType::Equipment ? kEquipmentChance : kStackChance;
        // Every entry is rolled once per win, so 3 entries over 10 wins make 30 rolls, and one
        // entry can appear several times.
        for (int win = 0; win < wins; ++win) {
            if (world().random().chance(chance)) items.push_back(entry);
        }
    }
    return items;
}

Drop payWins(Account& account, const MissionConfig& mission, int wins, const std::vector<int64_t>& team,
             const Rewards& items) {
    const int exp = mission.getExp() * wins;
    for (auto& [heroId, hero] : account.heroes) {
        // Each hero of the team gets the full experience; it is not shared out. Ids of heroes the
        // account doesn't hold are passed over.
        if (std::count(team.begin(), team.end(), heroId) > 0) addExp(account, hero, exp);
    }
    announce(account, isElite(mission) ? Event::EliteMissionWon : Event::MissionWon, wins);
    return grantDrop(account, exp, mission.getMoney() * wins, items);
}

void startBattle(Request& request) {
    Account& account = request.account();
    const MissionConfig& mission = readOpenMission(request);
    // Tries and stamina are taken at the start, so a lost battle costs as much as a won one.
    countTries(account, mission, 1);
    spend(account, RewardId::Stamina, isElite(mission) ? kEliteStamina : kStamina);
    account.store[kMissionKey] = mission.getId();
    account.store[kRetakeKey] = NoRetake;
    // The team is noted now, so changing the formation during the battle doesn't change who earns
    // the experience.
    account.store.list(kTeamKey) = teamOf(account);
    pushSetup(request, sideOf(account),
              parseMonsters(serverColumn("config/mission.xml", mission.getId(), "foes")));
}

void endBattle(Request& request) {
    Account& account = request.account();
    const bool won = request.readBool();
    const int stars = request.readInt(0, kMostStars);
    const MissionConfig& mission = row(tables().getMissionDictionary(), request.readInt());
    // Taking the mission out of the store lets a started battle be settled once; a repeated result
    // finds 0.
    require(std::exchange(account.store[kMissionKey], 0) == mission.getId(), Error::NotAllowed);

    // Has to be read before recordStars, which may store the first stars.
    const bool neverWon = starsOf(account, mission.getId()) == 0;
    const bool isStaged = neverWon && mission.getId() == kStagedMission;
    const int64_t retake = std::exchange(account.store[kRetakeKey], NoRetake);
    if (isStaged && retake == NoRetake) {
        // Puts the mission back so that the second result passes the check above. The retake was
        // read before this, so the second result finds it set and doesn't open a third.
        account.store[kMissionKey] = mission.getId();
        account.store[kRetakeKey] = won ? AllowedAndPaid : Allowed;
    }

    recordStars(account, mission.getId(), won ? stars : 0);
    if (!won) {
        request.reply(Drop{});
    } else if (retake == AllowedAndPaid) {
        // States the same experience and money as the first win, without granting them again.
        request.reply(Drop{mission.getExp(), mission.getMoney()});
    } else {
        Rewards items;
        // The first win gives the whole drop list; later ones roll for each entry.
        if (!isStaged) items = neverWon ? parseRewards(mission.getItemDrop()) : rollItems(mission, 1);
        request.reply(payWins(account, mission, 1, account.store.list(kTeamKey), items));
    }
}

void sweep(Request& request) {
    Account& account = request.account();
    const MissionConfig& mission = readOpenMission(request);
    const int sweeps = request.readInt(1, kMostSweeps);
    require(starsOf(account, mission.getId()) == kMostStars, Error::NotFinished);
    countTries(account, mission, sweeps);
    // The client charges an elite sweep no more than another.
    spend(account, RewardId::Stamina, int64_t{kStamina} * sweeps);
    // No battle was started, so the present formation earns the experience.
    request.reply(payWins(account, mission, sweeps, teamOf(account), rollItems(mission, sweeps)));
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::CampaignBattle, startBattle);
    routes.on(Msg::BattleResult, endBattle);
    routes.on(Msg::Sweep, sweep);
});

}  // namespace
}  // namespace server
