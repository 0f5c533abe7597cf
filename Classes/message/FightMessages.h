#pragma once

#include "message/Records.h"

namespace tarno {

/// One thing that a fight message does to its fighter.
class BaseFightInfo : public Ref {
    CREATABLE(BaseFightInfo);
    /// Also the record's key in its message's child dictionary.
    PROPERTY(int, Type);

public:
    enum : int { kHit = 1, kBuffer = 2, kAddBlood = 4 };

    explicit BaseFightInfo(int type = 0) : mType(type) {}
    /// A new, autoreleased record of the same type.
    virtual BaseFightInfo* copy() const { return create(mType); }
};

/// A blow, which may miss, be critical or be parried.
class HitInfo : public BaseFightInfo {
    CREATABLE(HitInfo);
    PROPERTY(bool, IsMiss);
    PROPERTY(bool, IsCurt);
    PROPERTY(bool, IsPry);
    PROPERTY(int, Blood);
    /// The rage that the blow gives.
    PROPERTY(float, AddLuQi);

public:
    HitInfo() : BaseFightInfo(kHit) {}
    /// The copy gives no rage.
    HitInfo* copy() const override;
};

/// The ids of buffers that begin or end on a fighter.
class BufferInfo : public BaseFightInfo {
    CREATABLE(BufferInfo);
    PROPERTY(int, BufferNum);
    COLLECTION(std::vector<int>, BufferArr);

public:
    BufferInfo() : BaseFightInfo(kBuffer) {}
    bool isEmpty() const { return mBufferArr.empty(); }
};

/// A heal.
class AddBloodInfo : public BaseFightInfo {
    CREATABLE(AddBloodInfo);
    PROPERTY(int, Blood);

public:
    AddBloodInfo() : BaseFightInfo(kAddBlood) {}
    AddBloodInfo* copy() const override { return create(*this); }
};

/// What one round does to one fighter.
class FightMsg : public Ref {
    CREATABLE(FightMsg);
    PROPERTY(int, FightHeroKey);
    PROPERTY(int, FightChildMsgNum);
    PROPERTY(int, Type);
    COLLECTION(IdDictionary<BaseFightInfo>, ChildFightDic);

public:
    enum : int { kBuffersOnly = 0, kHit = 1, kHeal = 2, kComboHit = 3 };

    /// Files a child under its type.
    void setChild(BaseFightInfo* child) { mChildFightDic.set(child->getType(), child); }
    /// Each is null when the message has no such child.
    HitInfo* hit() const { return dynamic_cast<HitInfo*>(mChildFightDic.get(BaseFightInfo::kHit)); }
    BufferInfo* buffers() const {
        return dynamic_cast<BufferInfo*>(mChildFightDic.get(BaseFightInfo::kBuffer));
    }
    AddBloodInfo* heal() const {
        return dynamic_cast<AddBloodInfo*>(mChildFightDic.get(BaseFightInfo::kAddBlood));
    }
};

/// Who a fighter is and where it stands, in a report and in a set-up alike.
class FighterInfo : public Ref {
    PROPERTY(int, HeroKey);
    PROPERTY(int, HeroGrade);
    PROPERTY(int, TeamId);
    PROPERTY(int, Position);
    /// A role has a role id and a name; any other fighter has a hero id.
    PROPERTY(bool, IsRole);
    PROPERTY(int, RoleId);
    PROPERTY(std::string, RoleName);
    PROPERTY(int, HeroId);
    /// The artifact's item id, 0 for none.
    PROPERTY(int, FbId);
};

/// A fighter of a battle that the server has computed.
class FightHeroReceiveInfo : public FighterInfo {
    CREATABLE(FightHeroReceiveInfo);
    PROPERTY(int, MaxHp);
};

/// One round of a report.
class FightMsgReceiveInfo : public Ref {
    CREATABLE(FightMsgReceiveInfo);
    /// Not on the wire.
    PROPERTY(int, Round);
    PROPERTY(int, AttackKey);
    PROPERTY(int, BloodOffset);
    PROPERTY(RefPtr<BufferInfo>, DisappearBufferInfo);
    PROPERTY(bool, IsHasAttack);
    PROPERTY(int, SkillId);
    PROPERTY(bool, IsLianJi);
    PROPERTY(int, FightMsgNum);
    PROPERTY(int, SkillHurtType);
    COLLECTION(RefVector<FightMsg>, FightMsgArr);
};

/// A battle that the server has computed, to be replayed round by round.
class FightReceiveInfo : public Ref {
    CREATABLE(FightReceiveInfo);
    PROPERTY(int, MyZhanLi);
    PROPERTY(int, EnemyZhanLi);
    PROPERTY(int, HeroNum);
    COLLECTION(RefVector<FightHeroReceiveInfo>, HeroArr);
    PROPERTY(int, FightRound);
    COLLECTION(RefVector<FightMsgReceiveInfo>, FightRoundData);
    PROPERTY(int, StarNum);
    PROPERTY(bool, IsVictory);
    /// Null after a defeat and in a boss fight.
    PROPERTY(RefPtr<DropInfo>, DropInfo);
    PROPERTY(int, UserHeroNum);
    /// Health left, by fighter key.
    PROPERTY(IntMap, UserHeroBloodDic);
    PROPERTY(int, BossMaxHp);
    PROPERTY(int, BossCurrHp);
};

/// A fighter of a battle that the client computes.
class AutoFightHeroReceiveInfo : public FighterInfo {
    CREATABLE(AutoFightHeroReceiveInfo);
    PROPERTY(int, FbMapSkillId);
    PROPERTY(int, FbTriggerProbability);
    PROPERTY(int, Hp);
    PROPERTY(int, SkillId);
    PROPERTY(int, Atk);
    PROPERTY(int, Def);
    PROPERTY(int, Crt);
    PROPERTY(int, Tny);
    PROPERTY(int, Hit);
    PROPERTY(int, Eva);
    PROPERTY(int, Pry);
};

/// The set-up of a battle that the client computes.
class AutoFightReceiveInfo : public Ref {
    CREATABLE(AutoFightReceiveInfo);
    PROPERTY(int, AttackerZhanLi);
    PROPERTY(int, DefenderZhanLi);
    PROPERTY(int, HeroNum);
    COLLECTION(RefVector<AutoFightHeroReceiveInfo>, HeroArr);
    /// Null until the fight scene stores the drop of the result's reply.
    PROPERTY(RefPtr<DropInfo>, DropInfo);
};

/// What the server grants for a battle that the client has computed.
class AutoFightEndReceiveInfo : public Ref {
    CREATABLE(AutoFightEndReceiveInfo);
    PROPERTY(RefPtr<DropInfo>, DropInfo);
};

}  // namespace tarno
