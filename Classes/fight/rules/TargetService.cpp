/*
 * Turns a target rule from the configuration into a list of fighters, chosen among the survivors
 * of a roster. findTarget reads the rule and hands over to one operation by its kind, while
 * findCombosTarget takes a whole enemy team from group and fits it to the combo's number. The
 * operations keep no state and append to the caller's list, but several also cut or test that
 * whole list, so it should come in empty. Stations are numbered from 1 to 6, and the tables turn
 * the attacker's row into an order of preference.
 */
#include "fight/rules/TargetService.h"

#include "data/ConfigUtils.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr int kRowCount = 3;

// In order of preference, by the attacker's row.
constexpr int singleTargetArr[kRowCount][kStationCount] = {
    {1, 3, 2, 4, 6, 5}, {2, 1, 3, 5, 4, 6}, {3, 1, 2, 6, 4, 5}};
// Each pair must stay in ascending order, because takeFirstGroup looks stations up by binary
// search.
constexpr int rowTargetArr[kRowCount][kRowCount][2] = {
    {{1, 4}, {3, 6}, {2, 5}}, {{2, 5}, {1, 4}, {3, 6}}, {{3, 6}, {1, 4}, {2, 5}}};
constexpr int columnTargetArr[2][kRowCount] = {{1, 2, 3}, {4, 5, 6}};

// Stations 1 and 4 give row 0, 2 and 5 give row 1, 3 and 6 give row 2. The position must be at
// least 1, since 0 would give -1 and index before the tables.
int rowOf(int position) {
    return (position - 1) % kRowCount;
}

// Without enemy every team passes, unlike in group, which then keeps to the attacker's own.
bool isCandidate(const TeamLine& line, bool enemy, int team) {
    return !enemy || line.team != team;
}

/// From each candidate team, the fighters of one group of stations after another until there is a target.
template <class Groups>
void takeFirstGroup(const Groups& groups, bool enemy, int team, Fighters& targets, const TeamMap& survivors) {
    for (const TeamLine& line : survivors) {
        if (!isCandidate(line, enemy, team)) continue;
        for (const auto& stations : groups) {
            for (Fighter* fighter : line.fighters) {
                if (Tools::binarySearch(stations, fighter->getTeamPosition()) >= 0)
                    targets.push_back(fighter);
            }
            if (!targets.empty()) break;
        }
    }
}

void keepFirst(Fighters& fighters, int count) {
    // The list is only ever shortened. A negative count becomes 0 first, as it would otherwise
    // turn into a huge unsigned number and cut nothing.
    fighters.resize(std::min<size_t>(fighters.size(), std::max(count, 0)));
}

}  // namespace

const TargetService* TargetService::getInstance() {
    static const TargetService service;
    return &service;
}

void TargetService::findTarget(const Fighter* attacker, int targetId, Fighters& targets,
                               const Roster& roster) const {
    const TargetConfig* rule = ConfigUtils::getTargetConfig(targetId);
    if (!rule) return;
    const TeamMap& survivors = roster.getSurvivalRoleMap();
    const bool enemy = rule->getEnemy();
    const int team = attacker->getTeamType();
    switch (rule->getTarget()) {
        case TargetKind::Single: return single(enemy, team, attacker->getTeamPosition(), targets, survivors);
        case TargetKind::Group: return group(enemy, team, targets, survivors);
        case TargetKind::FirstFew: return attackPeriod(enemy, rule->getNum(), team, targets, survivors);
        case TargetKind::LowestHealth: return minPerHp(enemy, team, targets, survivors);
        case TargetKind::Front: return front(enemy, team, targets, survivors);
        case TargetKind::Row: return row(enemy, team, attacker->getTeamPosition(), targets, survivors);
        default: return;
    }
}

void TargetService::findCombosTarget(const Fighter* attacker, int combosTargetId, Fighters& targets,
                                     const Roster& roster) const {
    const CombosTargetConfig* rule = ConfigUtils::getCombosTargetConfig(combosTargetId);
    if (!rule) return;
    group(true, attacker->getTeamType(), targets, roster.getSurvivalRoleMap());
    const auto count = [&] { return static_cast<int>(targets.size()); };
    // An empty list must stop here, because the repeats below are drawn from the list itself. A
    // list that already fits keeps its order.
    if (targets.empty() || count() == rule->getNum()) return;
    // With three foes, a number of 2 leaves two random ones, and a number of 5 keeps all three and
    // adds two repeats.
    Tools::shuffleArray(targets);
    keepFirst(targets, rule->getNum());
    while (count() < rule->getNum()) targets.push_back(targets[Tools::random(0, count())]);
}

void TargetService::group(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const {
    for (const TeamLine& line : survivors) {
        // Skips the attacker's team when enemy is set, and the other teams when it is not.
        if ((line.team != team) != enemy) continue;
        targets.insert(targets.end(), line.fighters.begin(), line.fighters.end());
        return;
    }
}

void TargetService::attackPeriod(bool enemy, int count, int team, Fighters& targets,
                                 const TeamMap& survivors) const {
    group(enemy, team, targets, survivors);
    keepFirst(targets, count);
}

void TargetService::minPerHp(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const {
    group(enemy, team, targets, survivors);
    ComparatorService::minHpPerRole(targets);
    keepFirst(targets, 1);
}

void TargetService::single(bool enemy, int team, int position, Fighters& targets,
                           const TeamMap& survivors) const {
    for (const TeamLine& line : survivors) {
        if (!isCandidate(line, enemy, team)) continue;
        // An attacker at station 5 is in row 1 and so tries 2, 1, 3, 5, 4, 6; the first occupied
        // station ends the whole search.
        for (const int station : singleTargetArr[rowOf(position)]) {
            for (Fighter* fighter : line.fighters) {
                if (fighter->getTeamPosition() == station) return targets.push_back(fighter);
            }
        }
    }
}

void TargetService::front(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const {
    takeFirstGroup(columnTargetArr, enemy, team, targets, survivors);
}

void TargetService::row(bool enemy, int team, int position, Fighters& targets,
                        const TeamMap& survivors) const {
    takeFirstGroup(rowTargetArr[rowOf(position)], enemy, team, targets, survivors);
}

}  // namespace tarno
