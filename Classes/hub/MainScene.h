#pragma once

#include "MainLogic.h"
#include "kit/BaseLayer.h"
#include "res/LoadCount.h"
#include "ui/jishiqi.h"

namespace tarno {

class HeroInfo;
class OptionBar;

/// The hub: the player's team and purse, and a button for every feature.
class MainScene : public TopLayer, public OnLoadListener, public HubRedDots {
    CREATABLE(MainScene);

public:
    /// What is open on a new hub.
    enum class Opening { Nothing = 0, ActivityList = 1 };
    /// The values of `isworldboos`.
    enum : int { kNoNews = 0, kWorldBossNews = 7, kBanquetNews = 8 };

    /// Whether the option bar is open; it stays so from hub to hub.
    static inline bool mIsOptionsBtnExpand = true;
    /// The entry of the activity list that the activity button's dot stands for.
    static inline int isworldboos = kNoNews;

    static Scene* scene(Opening opening = Opening::Nothing);
    MainScene();
    ~MainScene() override;

    void onEnter() override;
    void onExit() override;
    void OnLoadComplete(LoadCount* batch) override;

    // The red dots.
    void activityImgred(int news) override;
    void mailImgred();
    void RemovemailImgred() override;
    void removeExpandBtnRed() override;
    void removeLoginRewardImgred() override;
    void XunbaoImgRed() override;
    void RemoveXunbaoImgRed() override;

    /// Opens the claim dialog of the first completed task; false when there is none.
    bool updateTaskState();
    void showLips(const std::string& text);

private:
    void initView() override;
    void initFunction() override;

    // What the hub shows: HubView.cpp.
    void initTouXiang();
    void initHerosView();
    void refreshHeroView();
    /// Opens the heroes screen on the hero of a tapped model.
    void heroClick(Widget& model);
    void decorate();
    void createCloud();
    void refreshTaskUI();
    void refreshDalyTaskHongdian();
    void scrollClick(Widget& whirl, TouchEvent event);

    // What the player can do: MainScene.cpp.
    void wireScreenButtons();
    void wirePopupButtons();
    bool hasLevel(int level);
    void CallRenWuscene(HeroInfo* hero);
    void openOnlineReward();
    void openActivities();
    void openTreasureHouse();
    void taskRewardCallback(bool levelledUp);

    // What the server tells: HubNews.cpp.
    void listenForNews();
    static bool hasOnlineRewardsLeft();
    void showNewMail();
    void startOnlineCountdown(int milliseconds);
    void coldTimeCallback(jishiqi& countdown, jishiqi::State state);
    void showOnlineRewardsDone();
    void onlineclisecalback();
    void XunbaoColdTime();

    std::unique_ptr<OptionBar> bar_;
    RefVector<HeroInfo> team_;
    jishiqi* onlineCountdown_ = nullptr;
    Node* taskDot_ = nullptr;
    Node* dailyDot_ = nullptr;
    bool loadingActivities_ = false;
};

}  // namespace tarno
