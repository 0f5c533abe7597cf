#pragma once

#include "kit/BaseLayer.h"
#include "res/LoadCount.h"

namespace engine {
class ScrollView;
}

namespace tarno {

class RaidReceiveInfo;

/// The campaign's world map: two pages of chapters, normal or elite, and the way to the tasks.
class RaidScene : public TopLayer, public OnLoadListener {
    CREATABLE(RaidScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    /// With the chapter's popup open.
    static Scene* scene(int mapId);
    /// With the news that this elite chapter has opened.
    static Scene* scene(int mapId, bool eliteOpened);

    /// Loads a chapter's pictures at once and opens its popup.
    void openChapter(int mapId);
    /// Turns the page for a long swipe, and otherwise settles back on the present one.
    void adjustScrollView(float swipe);
    /// Opens the claim dialog of the first completed task; false when there is none.
    bool updateTaskState();
    void OnLoadComplete(LoadCount*) override;

    bool getcanTouch() const { return canTouch_; }
    /// Off while a popup or a tip owns the screen.
    void setcanTouch(bool canTouch);
    ScrollView* getscrollView() const { return scrollView_; }
    TouchGroup* getg_layer() const { return topBar_; }
    RaidReceiveInfo* getraidReceiveInfo() const { return progress_; }

private:
    void initData() override;
    void initView() override;
    void initMap();
    void initTopBar();
    void createCloud();

    void setState(bool elite);
    void setMissionState();
    void markCurrentChapter(const Node* button);
    void showMode(bool elite);
    /// The top bar's buttons: to the hub, or to the other campaign.
    void backHandler(std::string_view button);
    void playQiehuanAni();

    void buttonClicked(const Widget& button);
    static void dealRaidPopRes(int mapId, bool load);
    void showPopup(int mapId);
    void raidPopUpClosed();
    void openJinyingfuben();

    void refreshTaskUI();
    void taskRewardCallback(bool levelledUp);

    // The next map opens as the last one was left.
    static inline bool sElite = false;
    static inline int m_currentPage = 0;

    RefPtr<RaidReceiveInfo> progress_;
    ScrollView* scrollView_ = nullptr;
    TouchGroup* topBar_ = nullptr;
    bool canTouch_ = true;
    int loadingMapId_ = 0;
};

}  // namespace tarno
