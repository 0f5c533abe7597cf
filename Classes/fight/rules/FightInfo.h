#pragma once

#include "message/FightMessages.h"

namespace tarno {

enum class AttackType { None, Normal, Single, Group, Combo, Artifact };

/// One round: who acts, and what that does to whom.
class FightInfo : public Ref {
    CREATABLE(FightInfo);
    /// Only the rounds of a report have one.
    PROPERTY(int, RoundIndex);
    PROPERTY(int, AttackHeroKey);
    /// Damage over time, which the fighter takes before it acts: 0 or negative.
    PROPERTY(int, BloodOffset);
    /// The fighter's buffers that have worn off.
    PROPERTY(RefPtr<BufferInfo>, DisappearBufferInfo);
    PROPERTY(int, SkillId);
    PROPERTY(AttackType, AttackType);
    PROPERTY(int, FightMsgNum);
    PROPERTY(RefVector<FightMsg>, FightMsgArr);
    /// Whether the player has cast it by hand.
    PROPERTY(bool, IsUserOperaSkill);

public:
    FightMsg* getFirstFightMsg() const { return mFightMsgArr.empty() ? nullptr : mFightMsgArr.front().get(); }
    /// Sets the skill, the messages, their number and the attack type that follows from them.
    void setAttack(int skillId, bool isCombo, RefVector<FightMsg> messages);
    /// Whether it changes anybody's health or buffers, so that the eye needs a pause after it.
    bool needsPause() const { return !mFightMsgArr.empty() || mBloodOffset != 0; }
};

/// The fighting power of the player's side and of the opponent.
class ServerPkInfoProvider : public Ref {
    CREATABLE(ServerPkInfoProvider);
    PROPERTY(int, AttackerZhanLi);
    PROPERTY(int, DefenderZhanLi);
};

/// The result of a battle that the client has computed; only the stars and the victory are filled in.
class ServerVerifyInfo : public Ref {
    CREATABLE(ServerVerifyInfo);
    PROPERTY(int, DefenderTotalBlood);
    PROPERTY(int, DefenderFightRound);
    PROPERTY(int, DefenderTeamHeroNum);
    PROPERTY(int, DefenderDieHeroNum);
    PROPERTY(int, DefenderNormalAttackCount);
    PROPERTY(int, DefenderZhanLi);
    PROPERTY(int, AttackerTotalBlood);
    PROPERTY(int, AttackerFightRound);
    PROPERTY(int, AttackerTeamHeroNum);
    PROPERTY(int, AttackerDieHeroNum);
    PROPERTY(int, AttackerNormalAttackCount);
    PROPERTY(int, AttackerZhanLi);
    PROPERTY(int64_t, FightTimeInMillis);
    PROPERTY(int64_t, FightPingStar);
    PROPERTY(bool, IsVictory);
};

}  // namespace tarno
