#pragma once

#include "fight/FightHero.h"
#include "fight/rules/Roster.h"

namespace tarno {

/// Fighters by key.
using FighterTable = IdDictionary<FightHero>;

/// The fighters of a report or a set-up, which must have passed `Reports::isPlayable`. In a boss fight the
/// whole enemy side is made as the boss, with the report's boss health.
FighterTable makeFighters(const FightReceiveInfo& report, bool bossFight = false);
FighterTable makeFighters(const AutoFightReceiveInfo& setup);

/// The node on which a battle is fought: it holds the fighters and tells the scene of their changes.
class Battlefield : public Node, public IBattlefield, public OnRoundListener {
public:
    enum class State { New = 1, Running, Paused, Over };

    FightHero* getHeroForKey(int key) const { return fighters_.get(key); }
    /// In turn order, once a computed battle has sorted them.
    RefVector<FightHero> getAllHeros() const;
    /// The dead included, in the order of the fighter table.
    RefVector<FightHero> getAllHeroByTeam(int team) const;
    const TeamMap& getAllHerosOfTeam() const { return roster_.getAllHerosOfTeam(); }
    const TeamMap& getSurvivalRoleMap() const { return roster_.getSurvivalRoleMap(); }
    /// A team's health as a percentage of its maximum.
    float getTeamBloodPercent(int team) const;

    void setOnFightListener(OnFightListener* listener) { listener_ = listener; }
    OnFightListener* getOnFightListener() const { return listener_; }
    State getState() const { return state_; }
    void setState(State state) { state_ = state; }
    bool isStart() const { return state_ != State::New; }
    bool isFinish() const { return state_ == State::Over; }

    void bindToNode(Node* node, int z) { node->addChild(this, z); }
    void unbindToNode() { removeFromParent(); }
    void makeScreenDarken();
    void makeScreenResumeLight();
    void clearAllHeroBuffer();

    /// Called by a fighter after each change of its health or rage.
    virtual void fightHeroChange(FightHero* hero);
    /// Whether casting by hand must wait.
    virtual bool isInReleaseSkill() const = 0;
    void startBattle() override;
    void stopBattle() override { state_ = State::Over; }

protected:
    /// `screen` may be null.
    Battlefield(IblackScreen* screen, FighterTable fighters);

    virtual void firstFight() = 0;
    virtual void nextFight() = 0;
    /// Goes on to `nextFight` after the pause that the round needs, if the battle is still running then.
    void waitForNextFight(const FightInfo& ended);
    void stopWaiting();
    /// Tells the listener of the end in half a second.
    void announceEnd();

    Roster roster_;

private:
    void fightActionCallback();
    void fightEndDelayCallback();

    FighterTable fighters_;
    State state_ = State::New;
    OnFightListener* listener_ = nullptr;
    IblackScreen* screen_;
};

}  // namespace tarno
