#pragma once

#include "fight/artifact/FB.h"

namespace tarno {

class IRes;

/// An artifact whose launch is staged: its owner grows, its name flashes up, the field darkens, and a large
/// likeness flies out and returns.
class FlyingFB : public FB {
public:
    void launchFb(FightInfo* round) override;
    void update(float seconds) override;

protected:
    /// Times count from the launch.
    struct Launch {
        const char* namePicture;
        float flyOutTime;
        /// Without one, the flight itself calls `strike`.
        std::optional<float> outcomeTime;
        float lightTime;
    };

    FlyingFB(FightHero* owner, const Look& look, const Launch& launch) : FB(owner, look), launch_(launch) {}

    /// Fills the container, which stands on the battlefield where the artifact was, and gives its flight.
    virtual Action* makeFlight(Node& container) = 0;
    /// Settles the artifact beside its owner again.
    virtual Action* createFBHuiGuiHeroAction() = 0;
    /// Hands the outcome over, once in each launch.
    void strike();
    /// 1 for the player's side, -1 for the enemy.
    float facing() const;
    /// The value for the owner's team.
    Vec2 bySide(Vec2 player, Vec2 enemy) const { return facing() > 0 ? player : enemy; }
    Vec2 hoverPoint() const { return bySide({530, 453}, {431, 453}); }

private:
    Action* createHeroAction();
    void showNames();
    void dealTowerFeiChuLogic();
    void transferBackFBToHero();
    void resetFaBaoToNormalShowState();

    Launch launch_;
    float elapsed_ = 0;
    bool darkened_ = false;
    bool struck_ = false;
    bool lit_ = false;
};

/// The tower, which leaps across the field.
class FBLnt : public FlyingFB {
    CREATABLE(FBLnt);

public:
    explicit FBLnt(FightHero* owner);
    static RefVector<IRes> getLoadResArray(bool withLaunch);

private:
    Action* makeFlight(Node& container) override;
    Action* createFBHuiGuiHeroAction() override;

    static const Look kLook;
};

/// The bell, which leaps up, rings and bursts three times.
class FBZjl : public FlyingFB {
    CREATABLE(FBZjl);

public:
    explicit FBZjl(FightHero* owner);
    static RefVector<IRes> getLoadResArray(bool withLaunch);

private:
    Action* makeFlight(Node& container) override;
    Action* createFBHuiGuiHeroAction() override;
    Action* burstAfter(float seconds);
    /// Takes the bursts of the launch off the field, as the bell comes back.
    void clearBursts();

    static const Look kLook;
    /// Each stays on its last frame until the bell comes back.
    RefVector<Sprite> bursts_;
};

/// The mirror, which flies up, grows and shines on the foes.
class FBZyj : public FlyingFB {
    CREATABLE(FBZyj);

public:
    explicit FBZyj(FightHero* owner);
    static RefVector<IRes> getLoadResArray(bool withLaunch);

private:
    Action* makeFlight(Node& container) override;
    Action* createFBHuiGuiHeroAction() override;
    void shine(Node& container, const Parts& parts) const;

    static const Look kLook;
};

/// The lute.
class FBPp : public FB {
    CREATABLE(FBPp);

public:
    explicit FBPp(FightHero* owner) : FB(owner, kLook) {}
    static RefVector<IRes> getLoadResArray(bool withLaunch);

private:
    static const Look kLook;
};

/// The bamboo basket.
class FBZzl : public FB {
    CREATABLE(FBZzl);

public:
    explicit FBZzl(FightHero* owner) : FB(owner, kLook) {}
    static RefVector<IRes> getLoadResArray(bool withLaunch);

private:
    static const Look kLook;
};

}  // namespace tarno
