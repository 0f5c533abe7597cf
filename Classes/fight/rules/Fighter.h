#pragma once

#include "user/HeroInfo.h"

namespace tarno {

class AutoFightHeroReceiveInfo;
class FighterInfo;
class SkillConfig;

/// The player's side stands on the left. Messages count the teams from 1.
namespace Team {
enum : int { Player, Enemy };
constexpr int opposite(int team) {
    return team == Player ? Enemy : Player;
}
}  // namespace Team

/// Stations 1 to 3 are the front column; p and p + 3 share a row.
inline constexpr int kStationCount = 6;

constexpr int fighterKey(int team, int station) {
    return (team + 1) * 10 + station;
}

namespace BufferType {
enum : int { AttackUp = 1, DefenceUp, AttackDown, DefenceDown, Stun, DamageOverTime };
}

/// A buffer in force on a fighter.
class BufferBean : public Ref {
    PROPERTY(int, EffectId);
    /// The ticks that it still survives.
    PROPERTY(int, Round);
    /// By how much it has changed the attribute, or its damage in each turn.
    PROPERTY(int, BufferValue);
};

#define HERO_ATTRIBUTE(Name)       \
    int get##Name() const {        \
        return hero_->get##Name(); \
    }                              \
    void set##Name(int value) {    \
        hero_->set##Name(value);   \
    }                              \
    static_assert(true)

/// All that the rules know of one fighter. Buffers change its hero record, so that is made for the battle.
class Fighter : public Ref {
    PROPERTY(int, TeamType);
    PROPERTY(int, TeamPosition);
    PROPERTY(int, mCurrBlood);
    PROPERTY(int, mMaxBlood);
    /// The health that is left once the blows of the combo being computed have landed.
    PROPERTY(int, TempBlood);
    /// The artifact's skill, 0 for none, and its chance in percent in each turn.
    PROPERTY(int, FbMapSkillId);
    PROPERTY(int, FbTriggerProbability);
    PROPERTY(int, SkillId);
    /// The turns before the next automatic cast.
    PROPERTY(int, SkillCastRound);
    /// By buffer type.
    COLLECTION(IdDictionary<BufferBean>, BufferMap);
    COLLECTION(RefVector<Ref>, SkillArr);

public:
    Fighter(HeroInfo* hero, int station, int team, int health);

    /// A hero record for one battle: without attributes for a report's fighter, with them for a set-up's.
    static RefPtr<HeroInfo> makeHeroRecord(const FighterInfo& info);
    void takeSkillsFrom(const AutoFightHeroReceiveInfo& info);

    HeroInfo* getHeroInfo() const { return hero_; }
    int getHeroKey() const { return fighterKey(mTeamType, mTeamPosition); }
    /// Null without a skill.
    const SkillConfig* getSkillConfig() const;

    HERO_ATTRIBUTE(Hp);
    HERO_ATTRIBUTE(Atk);
    HERO_ATTRIBUTE(Def);
    HERO_ATTRIBUTE(Crt);
    HERO_ATTRIBUTE(Tny);
    HERO_ATTRIBUTE(Hit);
    HERO_ATTRIBUTE(Eva);
    HERO_ATTRIBUTE(Pry);

    int getBlood() const { return getmCurrBlood(); }
    int getTotalBlood() const { return getmMaxBlood(); }
    int getBloodPercent() const;
    bool isDeath() const { return getBlood() <= 0; }
    /// Keeps health between 0 and its maximum. The dead stay as they are, and the result is false.
    bool addBlood(int amount);

    /// Rage.
    float getLuQiZhi() const { return luQiZhi_; }
    /// The rage that casting by hand needs; 0 without a skill.
    int getTotalLuQiZhi() const;
    void addLuQi(float amount);

    /// Whether it is stunned.
    bool isCanNotAttack() const { return stunned_; }
    void setCanNotAttack(bool stunned) { stunned_ = stunned; }
    /// Whether its team acts first at equal stations.
    bool isPriorityAttackToEnemy() const { return hasPriority_; }
    void setIsPriorityAttackToEnemy(bool hasPriority) { hasPriority_ = hasPriority; }

private:
    RefPtr<HeroInfo> hero_;
    float luQiZhi_ = 0;
    bool stunned_ = false;
    bool hasPriority_ = false;
};

#undef HERO_ATTRIBUTE

using Fighters = std::vector<Fighter*>;

}  // namespace tarno
