/*
 * Lists five activities in a scrolling panel and opens the one that is tapped, if the role's level
 * allows it. A table in initView ties each button to its level, scene and analytics event, and
 * open does the rest for all of them. The banquet button also follows the state that the server
 * reports, which is asked for each time the popup enters the stage. Red dots come from that state
 * and from news left by the hub, and update keeps the paging arrows in step with the scrolling.
 */
#include "activity/activityScene.h"

#include "activity/banquet/panTaoHuiScene.h"
#include "activity/boss/worldBoss.h"
#include "activity/demons/ZhuoYao.h"
#include "activity/escort/xiTianQuJing.h"
#include "activity/tree/YaoqianTreeLayer.h"
#include "data/OpenLevel.h"
#include "hub/MainScene.h"
#include "hub/OptionBar.h"
#include "kit/Screen.h"
#include "res/ResSingleton.h"
#include "ui/ListViews.h"

namespace tarno {
namespace {

constexpr int kEntriesShown = 3;
constexpr float kEntryWidth = 236;
constexpr Vec2 kDotPosition{50, 15};
// Marks an entry that is open from the start: no role level lies below 0, and open also uses the
// value to leave the guide alone.
constexpr int kNoGate = 0;
constexpr const char* kBanquetButton = "pantao/canyu_btn";
constexpr const char* kBossButton = "boss/canyu_btn";

enum BanquetState { kBanquetClosed, kBanquetOpen };

Scene* treeFromActivity() {
    // Set before the layer is built, so the flag already holds when the tree scene is created.
    MainLogic::GetInstance()->moneyTreeFromActivity = true;
    return YaoqianTreeLayer::scene();
}

}  // namespace

// Holds a function that makes the scene, not a scene, so nothing is built until the player opens
// the entry.
struct activityScene::Entry {
    const char* button;
    int level;
    Scene* (*scene)();
    /// For the analytics; may be null.
    const char* event;
};

void activityScene::initView() {
    using namespace DataEyeConstant;
    loadLayout("activity.csb");
    onTap("close_btn", [this] {
        removeMe();
        ResSingleton::getInstance()->recycleActivityRes();
    });
    const Entry entries[] = {
        {kBanquetButton, kNoGate, panTaoHuiScene::scene, EVENT_ACTIVITY_PANTAOHUI},
        {kBossButton, OpenLevel::WorldBoss, worldBoss::scene, EVENT_ACTIVITY_WORLDBOSS},
        {"zhuoyao/canyu_btn", OpenLevel::CatchDemons, ZhuoYao::scene, EVENT_ACTIVITY_ZHUOYAO},
        {"xitian/canyu_btn", OpenLevel::Escort, xiTianQuJing::scene, EVENT_ACTIVITY_QUJING},
        {"yaoqian/btn_canyu", OpenLevel::MoneyTree, treeFromActivity, nullptr},
    };
    // The entry is captured by value because the table is local to initView and is gone when a
    // button is tapped.
    for (const Entry& entry : entries) onTap(entry.button, [this, entry] { open(entry); });
    onTap("jiantou_left", [this] { page(UIScrollViewUtils::Back); });
    onTap("jiantou_right", [this] {
        page(UIScrollViewUtils::Forward);
        // The guide's next step points into the list, so it waits until the list stands still.
        scheduleOnce(UIScrollViewUtils::kStepSeconds, [this] { notifyGuide(); });
    });
    onReply<KavInteger>(Msg::BanquetState, [this](auto& state) { showBanquetState(state.getValue()); });
    showHubNews();
    setGuideWindow(GuideWindow::Activities);
    scheduleUpdate();
    popIn();
}

void activityScene::onEnter() {
    BaseLayer::onEnter();
    send(ServerMessageSender::sendPanTaoTanChuShiHua);
}

void activityScene::update(float) {
    constexpr float kEndTolerance = 1;
    const auto& list = widget<ScrollPanel>("ScrollView_1");
    const float scrolled = -list.getOffset().x;
    const float range = list.getInnerSize().width - list.getSize().width;
    // The offset turns negative as the list moves on, hence the sign change above. With an inner
    // width of 1180 and a view of 708 the range is 472: at offset 0 only the right arrow shows, at
    // -472 only the left one. The tolerance of 1 hides an arrow even if the list stops a fraction
    // short of its end.
    widget("jiantou_left").setVisible(scrolled > kEndTolerance);
    widget("jiantou_right").setVisible(scrolled < range - kEndTolerance);
}

void activityScene::showHubNews() {
    // Returning before the exchange keeps the news for a later opening.
    if (!Director::instance().getRunningScene()) return;
    // Reading the news also clears it, so it puts a dot on a button only once.
    const int news = std::exchange(MainScene::isworldboos, MainScene::kNoNews);
    if (news == MainScene::kWorldBossNews) addImgred(widget(kBossButton));
    if (news == MainScene::kBanquetNews) addImgred(widget(kBanquetButton));
}

void activityScene::showBanquetState(int state) {
    // An unknown state leaves the button and its dot as they are.
    if (state != kBanquetOpen && state != kBanquetClosed) return;
    Widget& button = widget(kBanquetButton);
    setUsable(button, state == kBanquetOpen);
    state == kBanquetOpen ? addImgred(button) : removeImgred(button);
}

void activityScene::open(const Entry& entry) {
    // The dot goes on the first tap, even if the level check below then turns the player away.
    removeImgred(widget(entry.button));
    if (role().level < entry.level) {
        showNotice(*this, formatText(Text::OpensAtLevel, entry.level));
        return;
    }
    // Only an entry with a level gate moves the guide on; the banquet opens without telling it.
    if (entry.level != kNoGate) notifyGuide();
    goTo(entry.scene());
    // The money tree has no event in the table, so its opening is not reported here.
    if (entry.event) reportEvent(entry.event);
}

void activityScene::page(int direction) {
    auto& list = widget<ScrollPanel>("ScrollView_1");
    // The number of children is passed as the entry count, so the panel must hold nothing but
    // entries, each 236 wide, for the paging to come out right.
    UIScrollViewUtils::moveScrollViewHroizon(&list, static_cast<int>(list.getChildren().size()),
                                             kEntriesShown, kEntryWidth, direction);
}

void activityScene::addImgred(Widget& button) {
    addRedDot(button, kDotPosition);
}

void activityScene::removeImgred(Widget& button) {
    removeRedDot(button);
}

void activityScene::operaCallback(int packageId) {
    send(ServerMessageSender::sendBuyYuanBaoMessage, packageId);
}

}  // namespace tarno
