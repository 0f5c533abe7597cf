/*
 * Keeps the fighters of a battle in several lists and tells which team has lost. One list owns
 * them, one gives the turn order, and two group them by team, with and without the dead. Deaths
 * show in the survivors only after `removeDead`, so that has to run before `battleIsOver`.
 */
#include "fight/rules/Roster.h"

#include "data/ConfigUtils.h"
#include "data/FormulaUtils.h"

namespace tarno {
namespace {

void join(TeamMap& teams, Fighter* fighter) {
    for (TeamLine& line : teams) {
        if (line.team == fighter->getTeamType()) return line.fighters.push_back(fighter);
    }
    teams.push_back({fighter->getTeamType(), {fighter}});
}

double healthShare(const Fighter* fighter) {
    // The test for death also keeps a maximum of 0 out of the division.
    return fighter->isDeath() ? 0 : static_cast<double>(fighter->getBlood()) / fighter->getTotalBlood();
}

}  // namespace

void Roster::add(Fighter* fighter) {
    // Holds the reference that keeps the raw pointers in the other lists valid.
    held_.emplace_back(fighter);
    all_.push_back(fighter);
    join(teams_, fighter);
    join(survivors_, fighter);
}

Fighter* Roster::find(int key) const {
    for (Fighter* fighter : all_) {
        if (fighter->getHeroKey() == key) return fighter;
    }
    return nullptr;
}

Fighters Roster::getAllHeroByTeam(int team) const {
    for (const TeamLine& line : teams_) {
        if (line.team == team) return line.fighters;
    }
    return {};
}

void Roster::sort(bool (*comesBefore)(const Fighter*, const Fighter*)) {
    // The full team lists aren't sorted; they stay in the order of adding.
    for (TeamLine& line : survivors_) std::sort(line.fighters.begin(), line.fighters.end(), comesBefore);
    std::sort(all_.begin(), all_.end(), comesBefore);
}

void Roster::removeDead() {
    // An emptied line stays in place, since `battleIsOver` recognises the loser by it.
    for (TeamLine& line : survivors_) std::erase_if(line.fighters, std::mem_fn(&Fighter::isDeath));
}

int Roster::battleIsOver() {
    // Once a team has been dropped, a later death in the other must not turn the result.
    if (survivors_.size() == 1) return Team::opposite(survivors_.front().team);
    // If both teams are emptied at once, the one whose first fighter was added earlier loses.
    for (auto line = survivors_.begin(); line != survivors_.end(); ++line) {
        if (!line->fighters.empty()) continue;
        // Copied first, because erasing invalidates `line`.
        const int loser = line->team;
        survivors_.erase(line);
        return loser;
    }
    return kNoLoser;
}

Roster::Health Roster::healthOf(int team) const {
    Health health;
    for (const Fighter* fighter : getAllHeroByTeam(team)) {
        health.left += fighter->getBlood();
        health.whole += fighter->getTotalBlood();
    }
    return health;
}

int Roster::stars() const {
    const Health health = healthOf(Team::Player);
    return ConfigUtils::pingStar(
        FormulaUtils::computeStar(clampToInt(health.left), clampToInt(health.whole)));
}

bool FightOrderComparator::compare(const Fighter* a, const Fighter* b) {
    if (a->getTeamPosition() != b->getTeamPosition()) return a->getTeamPosition() < b->getTeamPosition();
    // False both ways for equal priority, as `std::sort` requires of equals.
    return a->isPriorityAttackToEnemy() && !b->isPriorityAttackToEnemy();
}

bool MinHpPerRoleComparator::compare(const Fighter* a, const Fighter* b) {
    // 50 of 200 comes before 30 of 100, as 0.25 is less than 0.3.
    return healthShare(a) < healthShare(b);
}

void ComparatorService::fightTurnCompare(Roster& roster) {
    roster.sort(FightOrderComparator::compare);
}

void ComparatorService::minHpPerRole(Fighters& fighters) {
    // The order among equal shares is unspecified, because `std::sort` isn't stable.
    std::sort(fighters.begin(), fighters.end(), MinHpPerRoleComparator::compare);
}

}  // namespace tarno
