#pragma once

#include "fight/skill/FightSkill.h"
#include "fight/skill/FlowBg.h"

namespace tarno {

class FrameConfig;

/// A skill that opens with the prelude; only during that can its caster's death stop it.
class RageSkill : public FightSkill, public OnSkillPreludeListener {
public:
    using FightSkill::FightSkill;

    void stopSkill() override;
    void onSkillPreludeEnd(SkillPreludeFlowBg* prelude) override;
    /// An opening without the banner, to be run on a picture of the skill's name.
    Action* makeSkillNameAction();

protected:
    /// Gives the flash of a cast by hand, or null.
    BattleAnimation* open(float zoom, HeroState state);
    /// Counts a part for each thing that it starts.
    virtual void startRealSkill() = 0;

private:
    void proceed();

    RefPtr<SkillPreludeFlowBg> prelude_;
};

/// A rage skill whose own animation plays on its targets, splitting damage and heals over its blows.
class SpellSkill : public RageSkill {
public:
    using RageSkill::RageSkill;

protected:
    /// How far the skill has come on one target.
    struct Target {
        const FightMsg* message;
        WeakRef<BattleAnimation> animation;
        int blows = 0;
        bool buffed = false;
    };

    /// Takes the round's messages, or the first few, as the targets.
    void aim(size_t mostTargets = SIZE_MAX);
    void playSpellSound() const;
    void startRealSkill() override;
    void onTrigger(Target& target, const FrameConfig& frame);
    virtual void onBufferFrame(Target& target);
    virtual void onAnimationEnd(Target& target);

    std::vector<Target> targets_;

private:
    const SkillConfig* skill() const;
    void playOn(Target& target);
};

/// A rage skill on one target.
class SingleSkill : public SpellSkill {
public:
    using SpellSkill::SpellSkill;

private:
    void begin() override;
};

/// A rage skill on several targets at once.
class GroupSkill : public SpellSkill {
public:
    using SpellSkill::SpellSkill;

private:
    void begin() override;
};

/// A rage skill whose animation shrinks into a slot above each target, to stay there as the buffer's mark.
class SpecialBufferSkill : public SpellSkill {
public:
    using SpellSkill::SpellSkill;

private:
    void begin() override;
    void startRealSkill() override;
    void onBufferFrame(Target& target) override;
    void onAnimationEnd(Target& target) override;
    Action* makeSkillAction(Target& target, Vec2 way);
    void arrive(Target& target);

    std::vector<const Target*> flying_;
};

/// A combo: the attacker runs to one target after another and strikes each.
class LiJiSkill : public RageSkill {
public:
    using RageSkill::RageSkill;

private:
    void begin() override;
    void startRealSkill() override { attack(); }
    void attack();

    size_t nextTarget_ = 0;
};

}  // namespace tarno
