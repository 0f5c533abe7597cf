#pragma once

namespace engine {
class Armature;
}

namespace tarno {

class AddBloodInfo;
class BufferInfo;
class FightHero;
class FightInfo;
class HitInfo;

/// Plays one round on the screen and hands its outcome to the targets.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual void doStart(FightInfo* round) = 0;
    /// The attacker has died.
    virtual void stopSkill() = 0;
    virtual FightInfo* getFightInfo() const = 0;
};

/// What a presenter tells the fighters. The presenter may be null, except in `onSkillComplete`.
class OnSkillListener {
public:
    virtual ~OnSkillListener() = default;
    virtual void onSkillHit(ISkill* skill, HitInfo* hit) = 0;
    virtual void onSkillAddBlood(ISkill* skill, AddBloodInfo* heal) = 0;
    virtual void onSkillAddBuffer(ISkill* skill, BufferInfo* buffers) = 0;
    /// The fighter takes the animation over as the buffers' mark.
    virtual void onSkillAddBuffer(ISkill* skill, BufferInfo* buffers, engine::Armature* mark) = 0;
    /// Told to the attacker; with `keep` it leaves the presenter in its list.
    virtual void onSkillComplete(ISkill* skill, bool keep) = 0;
};

enum class HeroState {
    Idle = 1,
    Advancing = 2,
    SingleBanner = 3,
    BeingHit = 4,
    Banner = 6,
    DamageOverTime = 9
};

/// Hears of a fighter's changes of state.
class OnHeroStateListener {
public:
    virtual ~OnHeroStateListener() = default;
    virtual void onStateChange(FightHero* hero, HeroState from, HeroState to) = 0;
};

/// Hears, once, of the end of each round that a fighter was given.
class OnRoundListener {
public:
    virtual ~OnRoundListener() = default;
    virtual void onRoundEnd(FightInfo* round) = 0;
};

/// What a battlefield tells its scene.
class OnFightListener {
public:
    virtual ~OnFightListener() = default;
    /// Its health or its rage has changed.
    virtual void onFightHeroChange(FightHero* hero) = 0;
    virtual void onRoundStart(int index, int lastIndex) = 0;
    virtual void onRoundEnd(int index, int lastIndex) = 0;
    virtual void onFightEnd() = 0;
};

/// Dims the backdrop while a skill is announced.
class IblackScreen {
public:
    virtual ~IblackScreen() = default;
    virtual void makeScreenDarken() = 0;
    virtual void makeScreenResumeLight() = 0;
};

/// The controls of a battle.
class IBattlefield {
public:
    virtual ~IBattlefield() = default;
    virtual void startBattle() = 0;
    virtual void pauseBattle() = 0;
    virtual void resumeBattle() = 0;
    virtual void stopBattle() = 0;
};

}  // namespace tarno
