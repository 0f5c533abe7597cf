#pragma once

#include "fight/rules/Fighter.h"
#include "message/FightMessages.h"

namespace tarno {

class BufferEffect;

/// The blows of a combo, one message each.
class CombosMsg : public Ref {
    CREATABLE(CombosMsg);
    COLLECTION(RefVector<FightMsg>, CombosHurtMsgList);
};

/// Works out blows, heals and buffers. Health itself changes only when the result is played.
class AttackService {
public:
    static const AttackService* getInstance();

    /// Rolls for a dodge (only the normal attack, unless the target is stunned), a critical hit and a parry.
    RefPtr<HitInfo> attack(const Fighter* attacker, const Fighter* target, const SkillConfig* skill) const;
    RefPtr<AddBloodInfo> treat(const Fighter* target, float hurtPer) const;
    /// Passes over a target whose working health the earlier blows have used up.
    RefPtr<CombosMsg> combos(const Fighter* attacker, const SkillConfig* skill,
                             const Fighters& targets) const;

    /// Replaces the fighter's buffer of the same type.
    void addBuffer(const BufferEffect* effect, Fighter* fighter) const;
    void bufferRestore(int bufferType, const BufferBean* bean, Fighter* fighter) const;
    /// One tick of all the fighter's buffers; appends the effect ids of those that wear off.
    void bufferUpdate(Fighter* fighter, std::vector<int>& vanished) const;
    /// The change of health, 0 or negative, that is due at the start of the fighter's turn.
    int beforeAttackHpCalculate(const Fighter* fighter) const;

    /// Lowers the working health and gives what is left of it.
    int reduceHp(int damage, Fighter* fighter) const;
    /// Heals leave the working health alone, so this does nothing.
    void addHp(int /*amount*/, Fighter* /*fighter*/) const {}
};

}  // namespace tarno
