#pragma once

#include "activity/ActivityTools.h"
#include "data/ActivityRules.h"
#include "kit/Countdown.h"

namespace engine {
class Armature;
}

namespace tarno {

class worldBossGuWuInfo;
class worldBossHurtPaiHangInfo;
class worldBossInitBean;

/// The world boss's lobby: its health, the damage ranking, the cheers and the challenge.
class worldBoss : public TopLayer {
    CREATABLE(worldBoss);

public:
    static Scene* scene() { return Scene::with(create()); }
    void onEnter() override;

private:
    struct Cheer;

    void initData() override;
    void initView() override;
    void idleBoss();
    void onBossEvent(const std::string& name);

    void showState(const worldBossInitBean& state);
    /// A reply that finds a countdown running sets it again rather than adding a second one.
    void startOrReset(jishiqi*& countdown, int seconds, std::function<void(int)> tick);
    void showOpen(bool open);
    void showCooldown(int seconds);
    void showTimeLeft(int seconds);
    void showBonus();
    void askForRanking();
    void refreshPangBang(const worldBossHurtPaiHangInfo& ranking);

    /// Tells the player when the event is closed.
    bool checkOpen() const;
    void cheer(const Cheer& kind, int cheersLeft, int balance);
    void showCheered(const worldBossGuWuInfo& used);
    void challenge();
    void clearCooldown();

    ScreenResources resources_;
    /// Null until the event is known to be open.
    jishiqi* challengeCountdown = nullptr;
    jishiqi* eventCountdown = nullptr;
    int goldCheersLeft = BossRules::kCheersPerDay;
    int yuanbaoCheersLeft = BossRules::kCheersPerDay;
    bool canChallenge = true;
    bool isOpen = false;
    Armature* bossAnimation = nullptr;
};

}  // namespace tarno
