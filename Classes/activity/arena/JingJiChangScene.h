#pragma once

#include <optional>

#include "kit/BaseLayer.h"
#include "kit/Countdown.h"
#include "message/ArenaMessages.h"
#include "res/FeatureRes.h"

namespace tarno {

/// The arena: the player's rank and its daily rewards, and the opponents who can be challenged.
class JingJiChangScene : public TopLayer, public OnLoadListener {
    CREATABLE(JingJiChangScene);
    PROPERTY(RefPtr<StartFightAnimRes>, StartFightAnimRes);
    PROPERTY(bool, IsLoadResOk);
    /// A challenge waits for the animation's files.
    PROPERTY(bool, IsWaitResLoad);
    /// The winnings of the fight just played; its `Exp` is prestige. Null after a defeat.
    PROPERTY(RefPtr<DropInfo>, Drop);
    /// The opponents of the latest standing, the player's own entry last.
    PROPERTY(RefVector<JingJiChangEnemy>, EnemyArray);
    /// What the rank earns each day, by the latest standing.
    PROPERTY(RefVector<jiangjichangReward>, RewardArr);

public:
    static Scene* scene() { return Scene::with(create()); }
    /// After a fight, whose result is shown once the new rank is known.
    static Scene* scene(bool victory) { return Scene::with(create(victory)); }
    explicit JingJiChangScene(std::optional<bool> victory = {});

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void OnLoadComplete(LoadCount* batch) override;

private:
    void initData() override;
    void initView() override;

    void showStanding(JingJiChangInfo& standing);
    void showRole();
    void showRewards();
    void refreshFightHeroList();
    void showOpponent(Widget& row, const JingJiChangEnemy& opponent);
    void showResult(bool victory);
    void showCooldown(int seconds, jishiqi::State state);

    void challenge(int rank);
    void playStartAnimation();
    void startAniCallback();
    /// Buys off the cool-down.
    void actionCallback();

    /// Carries the winnings across the fight scene.
    static inline RefPtr<DropInfo> s_drop;

    RefPtr<JingJiChangInfo> standing_ = makeRef<JingJiChangInfo>();
    std::optional<bool> victory_;
    jishiqi* countdown_ = nullptr;
    int opponentRank_ = -1;
    bool ready_ = true;
    bool clicksAllowed_ = true;
};

}  // namespace tarno
