#pragma once

#include "fight/skill/FightSkill.h"

namespace tarno {

/// The normal attack at close quarters: run to the target, strike, run back.
class NormalSkill : public FightSkill {
public:
    using FightSkill::FightSkill;

private:
    void begin() override;
    void onStrikeBegins() override;
    void onStrikeLands(const HitInfo& hit) override;
};

/// The normal attack from afar: a shot flies to the target.
class zhiliSkill : public FightSkill {
public:
    using FightSkill::FightSkill;

private:
    void begin() override;
    Action* createZhiliAction(Vec2 aim);
    void startFire(Vec2 aim);
    /// The shot has arrived.
    void actionEvent();
};

/// Any attack of the world boss, which strikes from where it stands.
class bossSkill : public FightSkill {
public:
    enum class Kind { Skill = 1, Normal };

    bossSkill(Battlefield* battlefield, Kind kind) : FightSkill(battlefield), kind_(kind) {}

private:
    void begin() override;
    void land();
    void rest();

    Kind kind_;
    bool landed_ = false;
};

}  // namespace tarno
