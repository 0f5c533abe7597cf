// The four rankings, and looking at a player.

#include "server/features/OtherPlayers.h"

namespace server {
namespace {

enum Ranking : int { ByLevel = 1, ByPower, ByArenaWins, ByPrestige };
constexpr size_t kPlaces = 50;

/// Computer-run players start no fights, so they get a past that suits their prestige.
int64_t pastWins(const Account& player) {
    constexpr int kPrestigePerWin = 100;
    return player.isComputer() ? player.prestige / kPrestigePerWin : 0;
}

/// The number that a ranking shows beside a player.
int64_t scoreOf(const Account& player, int ranking) {
    if (ranking == ByArenaWins) return player.store["arena.wins"] + pastWins(player);
    return ranking == ByPrestige ? player.prestige : teamPower(player);
}

void rank(Request& request) {
    struct Entry {
        const Account* player;
        int64_t score;
    };
    const int ranking = request.readInt(ByLevel, ByPrestige);
    std::vector<Entry> entries;
    for (const Account* player : world().players()) entries.push_back({player, scoreOf(*player, ranking)});
    const auto order = [ranking](const Entry& entry) {
        return std::pair(ranking == ByLevel ? entry.player->level() : 0, entry.score);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return order(a) > order(b); });
    entries.resize(std::min(entries.size(), kPlaces));

    request.reply(ranking, entries.size());
    for (const auto& [player, score] : entries) {
        replyWithPlayer(request, *player).add(score);
        if (ranking == ByArenaWins) request.reply(player->store["arena.fights"] + pastWins(*player));
    }
}

void replyWithWorn(Request& request, const Hero& hero) {
    request.reply(hero.worn.size());
    for (const auto& [slot, piece] : hero.worn) request.reply(piece.id, piece.amount);
}

/// Shows the team, not the heroes in reserve: its power is the one that the lists give.
void look(Request& request) {
    const Account& player = readPlayer(request);
    request.reply(player.id, player.nickname, player.level(), player.roleKind, player.role().skillId);
    replyWithWorn(request, player.role());

    std::vector<const Hero*> team;
    for (const auto& [station, heroId] : player.formation) {
        if (heroId != kRole) team.push_back(&player.hero(heroId));
    }
    request.reply(team.size());
    for (const Hero* hero : team) {
        request.reply(hero->id, hero->level, hero->skillId);
        replyWithWorn(request, *hero);
    }
}

const Feature kFeature([](Routes& routes) {
    routes.on(Msg::Rankings, rank);
    routes.on(Msg::LookAtPlayer, look);
});

}  // namespace
}  // namespace server
