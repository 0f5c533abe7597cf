#pragma once

#include "fight/rules/Fighter.h"

namespace tarno {

/// Some fighters of one team.
struct TeamLine {
    int team;
    Fighters fighters;
};

/// The teams in the order in which their first fighters were added.
using TeamMap = std::vector<TeamLine>;

/// Who takes part in a battle, and who of them is still alive.
class Roster {
public:
    static constexpr int kNoLoser = -1;
    /// The sums over a team, the dead included.
    struct Health {
        int64_t left = 0;
        int64_t whole = 0;
    };

    void add(Fighter* fighter);
    /// Null for an unknown key.
    Fighter* find(int key) const;

    /// Everybody; once sorted, this is the turn list.
    const Fighters& getAllHeros() const { return all_; }
    /// The dead included.
    const TeamMap& getAllHerosOfTeam() const { return teams_; }
    Fighters getAllHeroByTeam(int team) const;
    const TeamMap& getSurvivalRoleMap() const { return survivors_; }

    /// Sorts the survivors of each team, and the list of everybody.
    void sort(bool (*comesBefore)(const Fighter*, const Fighter*));
    void removeDead();
    /// The team that has lost, or `kNoLoser`. It drops that team from the survivors, so the answer stands.
    int battleIsOver();
    Health healthOf(int team) const;
    /// The stars that the health left to the player's side earns.
    int stars() const;

private:
    RefVector<Fighter> held_;
    Fighters all_;
    TeamMap teams_;
    TeamMap survivors_;
};

/// Orders fighters by station, and at equal stations the team with priority first.
struct FightOrderComparator {
    static bool compare(const Fighter* a, const Fighter* b);
};

/// Orders fighters by their share of health, lowest first.
struct MinHpPerRoleComparator {
    static bool compare(const Fighter* a, const Fighter* b);
};

namespace ComparatorService {
void fightTurnCompare(Roster& roster);
void minHpPerRole(Fighters& fighters);
}  // namespace ComparatorService

}  // namespace tarno
