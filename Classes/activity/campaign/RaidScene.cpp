/*
 * Shows the scrolling map of chapter buttons and leads from a tap to the chapter's popup. initData
 * derives the reached chapters from the played missions, initView builds the map before the top
 * bar, and setState then paints both for the normal or elite mode. A tap runs through
 * buttonClicked, a picture load and OnLoadComplete to showPopup, while openChapter loads the
 * pictures synchronously and goes straight there. Touch is switched off along these paths and
 * during a mode change, and each path has a later step that switches it on again.
 */
#include "activity/campaign/RaidScene.h"

#include "activity/campaign/CampaignTips.h"
#include "activity/campaign/Missions.h"
#include "activity/campaign/RaidPopUp.h"
#include "activity/tasks/TaskDialog.h"
#include "activity/tasks/TaskRewardDialog.h"
#include "dialog/RolePtomoteDlg.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/TableView.h"
#include "kit/Screen.h"
#include "message/CampaignMessages.h"
#include "res/ResSingleton.h"
#include "shader/ShaderSprites.h"
#include "user/UserInfoCache.h"
#include "util/Tools.h"

namespace tarno {
using namespace act;

namespace {

// Wipe follows TopBar and so is 100: the clouds of a mode change cover the bar as well as the map,
// yet stay below popups, task dialogs and news.
enum Z : int { TopBar = 99, Wipe, Popup = 102, Task = 120, News = 1000 };
enum Tag : int { EliteTag = 1, GreyPicture = 5555, FightTip = 8888, Marker = 9999 };
constexpr int kMapPriority = -1;
constexpr int kTopBarPriority = -3;

constexpr int kLastPage = 1;
// Both tests against this are strict, so a swipe of exactly 100 points still counts as short and
// leaves the page as it is.
constexpr float kLongestShortSwipe = 100;
constexpr float kShortestSlide = 10;
/// In points a second.
constexpr float kForwardSpeed = 1500;
constexpr float kBackSpeed = 2000;
constexpr float kCloudSpeed = 50;

constexpr int kCloudPictures = 4;
constexpr float kCloudInterval = 60;
constexpr float kWipeSeconds = 2.f / 3;
constexpr float kCoveredSeconds = 1.f / 3;
constexpr Vec2 kMarkerOffset{0, 75};
constexpr float kMarkerSparksASecond = 20;

/// The window on the map, which tells how far each touch has gone sideways.
class MapWindow : public ScrollView {
    CREATABLE(MapWindow);

public:
    MapWindow(Node* map, std::function<void(float)> onSwipe)
        : ScrollView(kScreenSize, map), onSwipe_(std::move(onSwipe)) {}

    // The distance is negative for a finger moving left: from x 600 to x 450 it is -150, which
    // asks for the next page. The base class handles the release first, so the slide begun by the
    // callback comes last.
    void touchEnded(const Touch& touch) override {
        ScrollView::touchEnded(touch);
        onSwipe_(touch.location.x - touch.start.x);
    }
    // A cancelled touch must settle the page too, or the map could be left lying between two
    // pages.
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    std::function<void(float)> onSwipe_;
};

/// A chapter's button is named "map_N", after its normal map.
int mapIdOf(const Node& button, bool elite) {
    const std::string& name = button.getName();
    // For "map_12" the digits start just behind the underscore and give 12, to which elite mode
    // adds its offset. A name without an underscore is read from its first character, because npos
    // + 1 wraps round to 0.
    return std::atoi(name.c_str() + name.find('_') + 1) + (elite ? Missions::kEliteMapOffset : 0);
}

}  // namespace

Scene* RaidScene::scene(int mapId) {
    RaidScene* map = create();
    // An id without a chapter configuration leaves the plain map open, with no popup.
    if (ConfigUtils::getRaidBigMapConfig(mapId)) map->openChapter(mapId);
    return Scene::with(map);
}

Scene* RaidScene::scene(int mapId, bool eliteOpened) {
    RaidScene* map = create();
    // Nothing is loaded here: the call merely drops kept popup pictures that belong to a different
    // chapter.
    dealRaidPopRes(mapId, false);
    if (eliteOpened) {
        // Touch stays off until the tip's callback reaches openJinyingfuben, which turns it on
        // again.
        map->setcanTouch(false);
        map->addChild(newFuncTipDlg::create("raid/jingyingfuben_tip.png", [map] { map->openJinyingfuben(); }),
                      News);
    }
    return Scene::with(map);
}

void RaidScene::openJinyingfuben() {
    notifyGuide();
    setcanTouch(true);
}

void RaidScene::initData() {
    progress_ = UserInfoCache::getInstance()->getGuanKaData();
    // The big map serves as a set, with each chapter id stored under itself, so several missions
    // of one chapter write the same entry. setMissionState later asks it which chapters are lit.
    // Missions without a configuration are skipped.
    for (const auto& [missionId, stars] : progress_->getMissionMap()) {
        if (const MissionConfig* mission = ConfigUtils::getMissionConfig(missionId))
            progress_->getBigMap()[mission->getBigMapId()] = mission->getBigMapId();
    }
}

void RaidScene::initView() {
    initMap();
    initTopBar();
    // Needs both earlier calls: it uses the elite tags that initMap hangs on the buttons and the
    // titles inside topBar_.
    setState(sElite);
    createCloud();
    schedule("cloud", kCloudInterval, [this](float) { createCloud(); });
    onReply<Ref>(Msg::TaskListChanged, [this](Ref&) { refreshTaskUI(); });
    setGuideWindow(GuideWindow::CampaignMap);
}

void RaidScene::initMap() {
    const Size mapSize = loadLayout("raid.csb").getSize();
    scrollView_ = add(MapWindow::create(getSceneLayer(), [this](float swipe) { adjustScrollView(swipe); }));
    scrollView_->setContentSize(mapSize);
    scrollView_->setDirection(ScrollDirection::Horizontal);
    scrollView_->setBounces(false);
    scrollView_->setTouchPriority(kMapPriority);
    // The page is static, so a map left on page 1 starts one screen width to the left, without a
    // slide.
    scrollView_->setContentOffset({-kScreenSize.width * m_currentPage, 0});

    for (const auto& child : widget("button_panel").getChildren()) {
        Widget& button = static_cast<Widget&>(*child);
        whenTapped(button, [this, &button] { buttonClicked(button); });
        // setState looks this child up by its tag and uses it directly, so every button in the
        // panel has to carry one.
        button.add(Sprite::create("raid/jingying_tag.png"), {-button.getSize().width / 2, 0}, 1)
            ->setTag(EliteTag);
        // The grey picture is chosen by the normal map's id and serves both modes. A button
        // without a chapter gets none, which is why setMissionState checks for null.
        if (const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(mapIdOf(button, false)))
            button.addChild(VogGraySprite::create("raid/" + chapter->getIconName() + ".png"), 0, GreyPicture);
    }
}

void RaidScene::initTopBar() {
    topBar_ = add(TouchGroup::create(readLayout("raid_top.csb"), kTopBarPriority), {}, TopBar);
    for (const char* name : {"back_btn", "putong_btn", "jingying_btn"})
        whenTapped(widgetIn(*topBar_, name), [this, name] { backHandler(name); });
    whenTapped(widgetIn(*topBar_, "rengwu_btn"), [this] {
        notifyGuide();
        // A completed task takes precedence: its reward dialog opens in place of the task list.
        if (!updateTaskState()) addChild(TaskDialog::create(false), Task);
    });
    showMode(sElite);
    refreshTaskUI();
}

void RaidScene::setcanTouch(bool canTouch) {
    // The flag is kept besides the two touch switches because buttonClicked tests it before acting
    // on a tap.
    canTouch_ = canTouch;
    canTouch ? scrollView_->enableTouch(kMapPriority) : scrollView_->disableTouch();
    canTouch ? topBar_->enableTouch(kTopBarPriority, true) : topBar_->disableTouch();
}

void RaidScene::createCloud() {
    Sprite* cloud = Sprite::create(formatText("raid/cloud%d.png", 1 + Tools::randomLook(0, kCloudPictures)));
    const float width = cloud->getSize().width;
    const float heading = Tools::randomLook(0, 2) == 0 ? 1 : -1;
    // One cloud width more than the map, so a cloud heading right starts and ends just out of
    // sight. A cloud 200 wide over a map 1920 wide covers 2120 points, which takes 42.4 seconds at
    // 50 points a second.
    const float distance = width + scrollView_->getContentSize().width;
    const float x = heading > 0 ? -width / 2 : kScreenSize.width + width / 2;
    widget("cloudPanel").add(cloud, {x, Tools::randomLook(0, static_cast<int>(kScreenSize.height))});
    cloud->runAction(sequence({moveBy(distance / kCloudSpeed, {heading * distance, 0}), removeSelf()}));
}

void RaidScene::adjustScrollView(float swipe) {
    const bool forward = swipe < -kLongestShortSwipe;
    // At either end the page is clamped, so a long swipe beyond the last page just slides the map
    // back into place.
    if (forward) m_currentPage = std::min(m_currentPage + 1, kLastPage);
    if (swipe > kLongestShortSwipe) m_currentPage = std::max(m_currentPage - 1, 0);
    const float target = -kScreenSize.width * m_currentPage;
    const float distance = std::abs(target - scrollView_->getContentOffset().x);
    // The time follows from the distance still to go, which keeps the speed constant: 600
    // remaining points take 0.4 seconds forward and 0.3 seconds otherwise.
    scrollView_->setContentOffset({target, 0}, distance / (forward ? kForwardSpeed : kBackSpeed));
}

void RaidScene::setState(bool elite) {
    // Set first, because setMissionState reads it to work out the map ids for the new mode.
    sElite = elite;
    for (const auto& button : widget("button_panel").getChildren())
        button->getChildByTag(EliteTag)->setVisible(elite);
    widgetIn(*topBar_, "normalTitle").setVisible(!elite);
    widgetIn(*topBar_, "eliteTitle").setVisible(elite);
    setMissionState();
}

void RaidScene::setMissionState() {
    const Node* furthest = nullptr;
    for (const auto& button : widget("button_panel").getChildren()) {
        const int mapId = mapIdOf(*button, sElite);
        const bool lit = progress_->getBigMap().contains(mapId);
        setUsable(static_cast<Widget&>(*button), lit);
        if (Node* grey = button->getChildByTag(GreyPicture)) grey->setVisible(!lit);
        // Keeps the lit button with the highest map id, whatever order the panel holds its
        // children in.
        if (lit && (!furthest || mapId >= mapIdOf(*furthest, sElite))) furthest = button;
    }
    // Passing null in elite mode clears the marker that normal mode may have left.
    markCurrentChapter(sElite ? nullptr : furthest);
}

void RaidScene::markCurrentChapter(const Node* button) {
    Node& map = *getSceneLayer();
    // The old marker and tip go first, so repeated calls never stack them, and a null button
    // amounts to clearing.
    map.removeChildByTag(Marker);
    map.removeChildByTag(FightTip);
    if (!button) return;
    const Vec2 place = button->getPosition() + kMarkerOffset;
    ParticleSystem* sparks = map.add(ParticleSystem::create("raid/particle2.plist"), place);
    sparks->setTag(Marker);
    sparks->setEmissionRate(kMarkerSparksASecond);
    Sprite* tip = map.add(Sprite::create("raid/fight_tip.png"), place);
    tip->setTag(FightTip);
    tip->runAction(forever(sequence({moveBy(2, {0, -30}), moveBy(2, {0, 30})})));
}

// Only the button of the mode not on show can be used, which lets backHandler flip the mode
// without asking which of the two was tapped.
void RaidScene::showMode(bool elite) {
    setUsable(widgetIn(*topBar_, "putong_btn"), elite);
    setUsable(widgetIn(*topBar_, "jingying_btn"), !elite);
}

void RaidScene::backHandler(std::string_view button) {
    notifyGuide();
    if (button == "back_btn") return leaveForHub();
    const bool elite = !sElite;
    showMode(elite);
    // sElite changes only when the delayed setState runs. With touch off, no second tap can flip
    // the mode from the old value in the meantime.
    setcanTouch(false);
    playQiehuanAni();
    // The clouds meet after 2/3 second and rest for 1/3, so the swap at 5/6 second falls in the
    // middle of the covered time. Touch returns at 5/3 seconds, when the clouds have moved out
    // again.
    scheduleOnce(kWipeSeconds + kCoveredSeconds / 2, [this, elite] { setState(elite); });
    scheduleOnce(2 * kWipeSeconds + kCoveredSeconds, [this] { setcanTouch(true); });
}

void RaidScene::playQiehuanAni() {
    for (const float side : {1.f, -1.f}) {
        Sprite* cloud = Sprite::create("raid/yun_right.png");
        // Gives a place on the cloud's own side: with the centre at x 480 and a picture 400 wide,
        // a share of 0.25 lies 580 points from the centre. The sign of side also mirrors the
        // picture through its scale.
        const auto outside = [&](float share) {
            return kScreenCenter + Vec2{side * (kScreenCenter.x + share * cloud->getSize().width), 0};
        };
        cloud->setAnchor({0.3f, 0.5f});
        cloud->setScaleX(1.2f * side);
        add(cloud, outside(0.25f), Wipe)
            ->runAction(sequence({moveTo(kWipeSeconds, kScreenCenter), delay(kCoveredSeconds),
                                  moveTo(kWipeSeconds, outside(0.3f)), removeSelf()}));
    }
}

void RaidScene::buttonClicked(const Widget& button) {
    const Touch& touch = button.getTouch();
    // A drag across the map can begin and end on a button, so a touch that moved 10 points or more
    // sideways is not taken as a tap.
    if (!canTouch_ || std::abs(touch.location.x - touch.start.x) >= kShortestSlide) return;
    const int mapId = mapIdOf(button, sElite);
    const RaidBigMapConfig* chapter = ConfigUtils::getRaidBigMapConfig(mapId);
    if (!chapter) return;
    if (role().level < chapter->getNeedGreed())
        return addChild(anthorNewTipDlg::create(textOf(Text::MapLevelTooLow)), Task);

    setcanTouch(false);
    notifyGuide();
    beginLoading();
    // OnLoadComplete is not told which chapter was loaded, so the id waits here.
    loadingMapId_ = mapId;
    ResSingleton::getInstance()->recycleRaidPopUpRes();
    RaidPopUpRes* pictures = RaidPopUpRes::create(mapId);
    // Registered before loading starts, so the pictures are already in place when OnLoadComplete
    // opens the popup.
    ResSingleton::getInstance()->setRaidPopUpRes(pictures);
    pictures->startLoad(this);
}

void RaidScene::OnLoadComplete(LoadCount*) {
    endLoading();
    showPopup(loadingMapId_);
}

void RaidScene::dealRaidPopRes(int mapId, bool load) {
    ResSingleton& kept = *ResSingleton::getInstance();
    // Pictures of the same chapter are kept whether or not loading was asked for, which spares a
    // second load.
    if (kept.getRaidPopUpRes() && kept.getRaidPopUpRes()->getBigMapId() == mapId) return;
    kept.recycleRaidPopUpRes();
    if (!load) return;
    kept.setRaidPopUpRes(RaidPopUpRes::create(mapId));
    kept.getRaidPopUpRes()->startSynLoad();
}

void RaidScene::openChapter(int mapId) {
    dealRaidPopRes(mapId, true);
    showPopup(mapId);
}

void RaidScene::showPopup(int mapId) {
    // Touch and top bar come back only through the close callback and raidPopUpClosed.
    setcanTouch(false);
    topBar_->setVisible(false);
    add(RaidPopUp::create(mapId, progress_.get(), RaidPopUp::kCurrentMission), {}, Popup)
        ->setCloseCallback([this] { raidPopUpClosed(); });
}

void RaidScene::raidPopUpClosed() {
    setcanTouch(true);
    topBar_->setVisible(true);
    showGuide();
}

void RaidScene::refreshTaskUI() {
    widgetIn(*topBar_, "taskDot").setVisible(UserInfoUtils::judgeHasMainTaskIsLinQu());
}

bool RaidScene::updateTaskState() {
    TaskInfoBean* task = userManager().findFirstCompleteTask();
    if (!task) return false;
    add(TaskRewardDialog::create(task), {}, Task)->setOkCallback([this](bool levelledUp) {
        taskRewardCallback(levelledUp);
    });
    return true;
}

void RaidScene::taskRewardCallback(bool levelledUp) {
    if (levelledUp) {
        // After a level-up the guide waits until the promotion dialog is confirmed; otherwise it
        // goes on at once.
        add(RolePtomoteDlg::create(&role()), {}, News)->setOkCallback([this] { showGuide(); });
    } else {
        showGuide();
    }
    toastPicture("common/tag_lingquchenggong.png");
    refreshTaskUI();
}

}  // namespace tarno
