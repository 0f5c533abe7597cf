#pragma once

#include "fight/Battlefield.h"

namespace tarno {

/// Which of an animation's blows this is, counted from 1.
struct Blow {
    int index = 1;
    int count = 1;
};

/// Hands a target its share of a message's damage or heal, and of the rage that the whole gives.
void handOverBlow(FightHero& target, const FightMsg& message, ISkill* presenter, float rage, Blow blow = {});
void handOverBuffers(FightHero& target, const FightMsg& message, ISkill* presenter);
/// Hands every target of a round all that is due to it.
void handOverRound(const Battlefield& field, const FightInfo& round, float rage);
/// Gives an attacker its rage, unless the round was cast by hand.
void rewardAttacker(FightHero& attacker, const FightInfo& round);

/// The base of the presenters; each plays one round. One whose art is missing still hands the outcome over.
class FightSkill : public Ref, public ISkill, public OnHeroStateListener {
    PROPERTY(OnSkillListener*, OnSkillListener);

public:
    explicit FightSkill(Battlefield* battlefield) : battlefield_(battlefield) {}
    ~FightSkill() override { stopWatching(); }

    void doStart(FightInfo* round) final;
    void stopSkill() override {}
    FightInfo* getFightInfo() const final { return round_; }
    void onStateChange(FightHero*, HeroState, HeroState) override {}
    /// Counts the parts of the presentation that are still running; with none left the round is over.
    void skillEndCountChange(int delta);

protected:
    /// One part is running at this point.
    virtual void begin() = 0;
    void complete(bool keep);

    Battlefield& field() const { return *battlefield_; }
    FightHero& attacker() const;
    FightHero& targetOf(const FightMsg& message) const;
    /// Listens to the state of the round's first target; without one it ends the round and gives false.
    bool engageFirstTarget();
    /// The point in front of a target at which the attacker stops.
    Vec2 approachPoint(const FightMsg& message) const;
    /// Runs to the message's target, strikes it, runs home and calls `then`.
    void strike(const FightMsg& message, float runTime, std::function<void()> then);
    virtual void onStrikeBegins() {}
    virtual void onStrikeLands(const HitInfo&) {}

    /// Makes a callback that keeps this presenter alive, and does nothing once the battlefield is gone.
    template <class Callback>
    auto step(Callback callback) {
        return [self = RefPtr(this), callback](const auto&... arguments) {
            if (self->battlefield_) callback(arguments...);
        };
    }

private:
    void playStrike(const FightMsg& message, std::function<void()> then);
    void stopWatching();

    WeakRef<Battlefield> battlefield_;
    RefPtr<FightInfo> round_;
    WeakRef<FightHero> watched_;
    int skillEndCount_ = 0;
};

}  // namespace tarno
