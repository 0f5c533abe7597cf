#pragma once

#include "fight/rules/FightInfo.h"
#include "fight/rules/Roster.h"

namespace tarno {

/// Decides whose turn it is, which skill is used and what comes of it.
class Referee {
public:
    /// How the player's side casts its own skills.
    enum class Casting { ByHand, Automatic };

    /// The roster must outlive the referee.
    Referee(Roster& roster, Casting casting) : roster_(roster), casting_(casting) {}

    /// Gives the stronger side priority (at equal power the opponent), and sorts the roster into turn order.
    void initFightHeroBeforeFight(int attackerZhanLi, int defenderZhanLi);
    /// The next round that has something to show; null once a team has lost. Its buffers are in force at
    /// once; its damage and heals are for the caller to apply.
    RefPtr<FightInfo> makeFightInfo();
    /// A round outside the order of turns; null when the skill finds no target.
    RefPtr<FightInfo> makeHandCast(Fighter* fighter, int skillId);

private:
    Fighter* nextToAct();
    RefPtr<FightInfo> fightCore(Fighter* fighter);
    const SkillConfig* getSkill(Fighter* fighter) const;
    void makeFightMsg(Fighter* fighter, FightInfo& round, int skillId) const;

    Roster& roster_;
    Casting casting_;
    size_t nextTurn_ = 0;
};

}  // namespace tarno
