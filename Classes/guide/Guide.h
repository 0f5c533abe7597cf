#pragma once

#include "Prelude.h"

namespace engine {
class Node;
}

namespace tarno {

/// The screens and dialogs on which a tutorial step can run.
enum class GuideWindow {
    None = 0,
    Hub = 10,
    Tasks = 11,
    Heroes = 20,
    ItemDetail = 21,
    SkillUpgrade = 22,
    ExpPills = 23,
    Formation = 30,
    Strengthen = 40,
    Refine = 50,
    TreasureHouse = 60,
    ExchangeDetail = 61,
    Confirmation = 62,
    LevelUp = 63,
    TaskReward = 71,
    CampaignMap = 80,
    MissionPopup = 81,
    Arena = 90,
    MoneyTree = 91,
    Escort = 92,
    CatchDemons = 93,
    WorldBoss = 95,
    Fight = 100,
    Lottery = 120,
    Activities = 130,
};

/// Where a step runs, and what must have happened before it; an id of 0 asks for nothing.
class Trigger : public Ref {
    CREATABLE(Trigger);
    PROPERTY(GuideWindow, WindowId);
    PROPERTY(int, MustOpenGuideId);
    PROPERTY(int, MustPassMissionId);
};

/// One step of the tutorial.
class Guide : public Ref {
    CREATABLE(Guide);
    PROPERTY(int, GuideId);
    PROPERTY(int, GuideType);
    /// 0 at the end of a chain.
    PROPERTY(int, NextGuideId);
    PROPERTY(int, MainGuideId);
    PROPERTY(bool, IsNextGuideNeedWaitNotify);
    PROPERTY(bool, IsCanSkip);
    PROPERTY(RefPtr<Trigger>, Trigger);
    /// Free for the caller's use.
    PROPERTY(RefPtr<Ref>, Tag);

public:
    /// The values of `GuideType`.
    enum : int { kTalk = 1, kWidget = 2 };

    bool isEqual(const Guide* other) const {
        return other && mGuideId == other->mGuideId && mGuideType == other->mGuideType &&
               mNextGuideId == other->mNextGuideId &&
               mIsNextGuideNeedWaitNotify == other->mIsNextGuideNeedWaitNotify;
    }
};

/// A chain of steps.
class MainGuide : public Ref {
    CREATABLE(MainGuide);
    PROPERTY(int, MainGuideId);
    PROPERTY(int, StartGuideId);
    PROPERTY(bool, IsBreak);
    PROPERTY(int, NextMainGuideId);
    PROPERTY(bool, IsIndependenceGuide);
};

/// A window's say in the steps that run on it.
class OnGuideListener {
public:
    virtual void onGuideStart(Guide* step) = 0;
    virtual void onGuideFinish(Guide* step) = 0;
    /// A node that implements `IGuideUI`, to be shown in place of the step's own look; or null.
    virtual Node* getCustomGuideUI(Guide*) { return nullptr; }
    virtual bool isGuideCanStart(Guide*) { return true; }

protected:
    ~OnGuideListener() = default;
};

}  // namespace tarno
