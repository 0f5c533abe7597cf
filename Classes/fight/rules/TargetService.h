#pragma once

#include "fight/rules/Roster.h"

namespace tarno {

/// The `Target` of a target rule.
namespace TargetKind {
enum : int { Single = 1, Group, FirstFew, LowestHealth, Front, Row };
}

/// Picks the fighters that a skill reaches. Every operation appends to `targets`.
class TargetService {
public:
    static const TargetService* getInstance();

    /// An id without a table row yields nobody.
    void findTarget(const Fighter* attacker, int targetId, Fighters& targets, const Roster& roster) const;
    /// A fighter repeats when the combo has more blows than there are foes.
    void findCombosTarget(const Fighter* attacker, int combosTargetId, Fighters& targets,
                          const Roster& roster) const;

    // `team` and `position` are the attacker's. With `enemy` false these three keep to its own team.
    void group(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const;
    void attackPeriod(bool enemy, int count, int team, Fighters& targets, const TeamMap& survivors) const;
    void minPerHp(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const;
    // With `enemy` false these three consider both teams.
    void single(bool enemy, int team, int position, Fighters& targets, const TeamMap& survivors) const;
    void front(bool enemy, int team, Fighters& targets, const TeamMap& survivors) const;
    void row(bool enemy, int team, int position, Fighters& targets, const TeamMap& survivors) const;
};

}  // namespace tarno
