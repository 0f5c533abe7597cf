#pragma once

#include "fight/FightHero.h"
#include "kit/BaseLayer.h"
#include "message/FightMessages.h"

namespace tarno {

/// The result of a campaign battle.
class FightJieSuanBean : public Ref {
    CREATABLE(FightJieSuanBean);
    PROPERTY(int, StarNum);
    /// May be null.
    PROPERTY(RefPtr<DropInfo>, DropInfo);
    /// Of both teams.
    PROPERTY(RefVector<FightHero>, HeroArr);

public:
    static constexpr int kMostStars = 3;

    FightJieSuanBean(int stars, DropInfo* drop, RefVector<FightHero> fighters)
        : mStarNum(stars), mDropInfo(drop), mHeroArr(std::move(fighters)) {}
    FightJieSuanBean(const FightReceiveInfo& report, RefVector<FightHero> fighters)
        : FightJieSuanBean(report.getIsVictory() ? report.getStarNum() : 0, report.getDropInfo(),
                           std::move(fighters)) {}
};

/// What the victory and the defeat dialog share: rows that slide in, and taps that hurry the show along.
class ResultDialog : public BaseLayer {
    PROPERTY(std::function<void()>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    explicit ResultDialog(FightJieSuanBean* bean);
    ResultDialog(const FightReceiveInfo* report, RefVector<FightHero> fighters)
        : ResultDialog(FightJieSuanBean::create(*report, std::move(fighters))) {}

    bool touchBegan(const Touch&) override;

protected:
    /// Brings the nodes in from the left, one after another, and then goes on; at once if there are none.
    void slideIn(const std::vector<Node*>& nodes, float distance, std::function<void()> next);
    /// Lifts and shrinks the title to make room for what follows it.
    static Action* makeTitleRise(float height, float scale);
    /// Returns to normal speed for good.
    void endAnimation();
    void closeWith(const std::function<void()>& callback);

    RefPtr<FightJieSuanBean> bean_;

private:
    float timeScale_ = 0;
    bool animationDone_ = false;
};

}  // namespace tarno
