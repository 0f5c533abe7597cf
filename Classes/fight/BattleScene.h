#pragma once

#include "fight/FightListeners.h"
#include "kit/BaseLayer.h"

namespace tarno {

class Battlefield;
class FightReceiveInfo;
class SimpleGameResManager;

/// What the two fight scenes share: the backdrop, the battlefield, its speed and the teams' health bars.
class BattleScene : public TopLayer, public OnFightListener, public IblackScreen {
public:
    ~BattleScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onRoundStart(int, int) override {}
    void onRoundEnd(int, int) override {}
    void makeScreenDarken() override;
    void makeScreenResumeLight() override;

    /// Null when the scene was given a battle that cannot be played.
    Battlefield* getBattlefield() const { return battlefield_; }

protected:
    /// The scene recycles the resources when it goes.
    BattleScene(FightReceiveInfo* report, SimpleGameResManager* resources);

    void buildView(const std::string& backdrop, const std::string& layout);
    /// Puts a battlefield in the place of the present one.
    void stage(Battlefield* battlefield);
    /// Starts the battle in a second.
    void scheduleStart();
    void setSpeedLevel(int level);
    /// Lets a team's bar glide to the team's health.
    void moveHealthBar(int team);
    /// Ends a replay at once with the death of its losers; false when it is over already.
    bool skipBattle();
    /// Takes the buffers' marks away and returns to normal speed.
    void cleanUpBattle();
    /// Leaves once the player has had the time to read a toast.
    void leaveAfterToast();
    /// Goes to the screen that the fight came from.
    virtual void goBack() = 0;

    RefPtr<FightReceiveInfo> report_;

private:
    void startUpdate();
    void nextSpeedLevel();
    /// Null for a team whose bar the layout lacks.
    Widget* healthBarOf(int team);

    RefPtr<SimpleGameResManager> resources_;
    RefPtr<Battlefield> battlefield_;
    Node* battleNode_ = nullptr;
    std::string backdrop_;
    int speedLevel_ = 1;
};

}  // namespace tarno
