/*
 * Builds the hub and turns each tap into a change of scene, a popup or a resource load.
 * BaseLayer::init runs initView and then initFunction once, while onEnter asks the server for news
 * each time the hub comes on stage. Slow ways out of the hub share the loading lock: a tap on one
 * of them does nothing while another is under way. Both resource loads end in OnLoadComplete,
 * which opens the screen that loadingActivities_ stands for.
 */
#include "hub/MainScene.h"

#include "LoadingScene.h"
#include "MainLogic.h"
#include "activity/activityScene.h"
#include "activity/arena/JingJiChangScene.h"
#include "activity/demons/ZhuoYao.h"
#include "activity/lottery/choujiangDlg.h"
#include "activity/rewards/DailyActivity.h"
#include "activity/rewards/LoginRewardLayer.h"
#include "activity/rewards/onLineRewardDlg.h"
#include "activity/tasks/TaskDialog.h"
#include "activity/tasks/TaskRewardDialog.h"
#include "analytics/DataEyeHelper.h"
#include "data/OpenLevel.h"
#include "dialog/RolePtomoteDlg.h"
#include "hero/RenWuScene.h"
#include "hero/forge/QiangHua.h"
#include "hero/formation/FormationScene.h"
#include "hero/furnace/LianHua.h"
#include "hub/GameSettingLayer.h"
#include "hub/OptionBar.h"
#include "hub/gloabVarible.h"
#include "kit/Screen.h"
#include "kit/Stamina.h"
#include "res/ResSingleton.h"
#include "shop/Mystery.h"
#include "shop/shopDlg.h"
#include "social/chat/ChatSystem.h"
#include "social/friends/FriendScene.h"
#include "social/mail/Mail.h"
#include "social/rankings/PhbScene.h"

namespace tarno {
namespace {

// Draw orders among the hub's children: a higher number lies on top. The claim dialog and a task
// list opened by tap (120) cover a list opened by a server reply (100), and the login reward
// covers them all.
enum PopupZ { kPopupZ = 10, kTaskListZ = 100, kTaskZ = 120, kLoginRewardZ = 1000 };
constexpr float kHeroesDelay = 0.5f;
constexpr float kCloudInterval = 30;

void reportBalances() {
    DataEyeHelper& analytics = *DataEyeHelper::getInstance();
    analytics.setCoinNumOfDCCoin(player().getGold(), DataEyeConstant::COIN_USER_GOLD);
    analytics.setCoinNumOfDCCoin(player().getYuanbao(), DataEyeConstant::COIN_USER_YUANBAO);
    analytics.setCoinNumOfDCCoin(player().getshengwanBi(), DataEyeConstant::COIN_USER_SHENGWANGBI);
    // The loop counts through the item ids, so the souls from white to purple must keep
    // consecutive values.
    for (int soul = Item::WhiteSoul; soul <= Item::PurpleSoul; ++soul) {
        analytics.setCoinNumOfDCCoin(userManager().getNormalItemNum(soul), soulCoinName(soul));
    }
}

}  // namespace

// The activity list is shown from the loaded activity resources, so they are recycled only when
// the hub opens without the list.
Scene* MainScene::scene(Opening opening) {
    MainScene* hub = create();
    if (opening == Opening::ActivityList) {
        hub->addChild(activityScene::create());
    } else {
        ResSingleton::getInstance()->recycleActivityRes();
    }
    return Scene::with(hub);
}

// Defaulted here and not in the header, where OptionBar is only declared: destroying bar_ needs
// the complete type.
MainScene::MainScene() = default;
MainScene::~MainScene() = default;

// The order matters. The layout must be loaded before anything looks up a widget in it, and the
// models and red dots must exist before followPlayer gets a callback that refreshes them.
void MainScene::initView() {
    music().playMainBgMusic();
    MainLogic::GetInstance()->init(this);
    add(Sprite::create("scene/bg_z_001.png"), kScreenCenter);
    bar_ = std::make_unique<OptionBar>(loadLayout("main.csb"));
    static bool isFirstHub = true;
    // The first hub of a run starts folded although mIsOptionsBtnExpand begins as true; later hubs
    // fold only if the bar was left folded. The exchange stands first in the condition so that the
    // first hub uses up the flag in every case.
    if (std::exchange(isFirstHub, false) || !mIsOptionsBtnExpand) bar_->closeBtnImmediately();
    wireScreenButtons();
    wirePopupButtons();
    initHerosView();
    decorate();
    followPlayer(*this, [this] {
        initTouXiang();
        refreshHeroView();
        refreshDalyTaskHongdian();
    });
    setGuideWindow(GuideWindow::Hub);
}

void MainScene::initFunction() {
    // The timer first fires after a full interval, so one cloud is sent at once.
    createCloud();
    schedule("timerHandler", kCloudInterval, [this](float) { createCloud(); });
    listenForNews();
    // Replies are matched by id and not by sender, so a task list that arrives while the hub
    // listens opens the dialog, whoever asked for it.
    onReply<GetTaskListReceiveInfo>(Msg::TaskList, [this](auto& reply) {
        userManager().refreshTaskList(reply.getTaskArray());
        addChild(TaskDialog::create(true), kTaskListZ);
    });
}

void MainScene::onEnter() {
    TopLayer::onEnter();
    // Sent only now that the hub hears replies, however fast they come.
    send(ServerMessageSender::sendLoginRewardInfo);
    send(ServerMessageSender::sendgetChouJiangCodeTime);
    send(ServerMessageSender::sendMailInfo);
    send(ServerMessageSender::sendPanTaoTanChuShiHua);
    if (hasOnlineRewardsLeft()) send(ServerMessageSender::sendgetOnLineTime);
    MyLog::d("MainScene onEnter");
    // Runs on each return to the hub, so the reported balances follow what was earned or spent on
    // other screens.
    reportBalances();
}

void MainScene::onExit() {
    TopLayer::onExit();
    MyLog::d("MainScene onExit");
}

// onGuidedTap reports the tutorial step before it acts. Buttons that may turn a tap down use onTap
// and call notifyGuide themselves after their check, so that a refused tap does not complete the
// step.
void MainScene::wireScreenButtons() {
    onTap("roleButton", [this] {
        // CallRenWuscene ignores the tap while loading, so the step must not count as done then.
        if (!isLoading()) notifyGuide();
        CallRenWuscene(nullptr);
    });
    onTap("roletouxiang_btn", [this] { CallRenWuscene(nullptr); });
    onGuidedTap("formationButton", [] { goTo(FormationScene::scene()); });
    onGuidedTap("mapButton", [] { goTo(LoadingScene::sceneToMapScene({}, LoadingView::ProgressBar)); });
    onGuidedTap("lianhuaButton", [] { goTo(LianHua::scene()); });
    onGuidedTap("strongButton", [] { goTo(QiangHua::scene(QiangHua::From::Hub, QiangHua::Tab::Hero)); });
    onTap("friendButton", [] { goTo(FriendScene::scene()); });
    onTap("tianbangButton", [] { goTo(PhbScene::scene()); });
    onTap("zhuoyao_btn", [] { goTo(ZhuoYao::scene()); });
    onTap("jubaolou_btn", [this] { openTreasureHouse(); });
    onTap("jingjichangButton", [this] {
        if (!hasLevel(OpenLevel::Arena)) return;
        notifyGuide();
        goTo(JingJiChangScene::scene());
    });
    onTap("chatButton", [this] {
        goTo(ChatSystem::scene());
        widget("hasMessage_tag").setVisible(false);
        // Without this the next hub would show the mark again, since decorate reads the flag.
        gloabVarible::getInstance()->setHasNewChat(false);
    });
}

// The login reward and the daily activity are guarded by flags in MainLogic, so a second tap while
// one is open adds no second copy. The other popups are created anew on each tap.
void MainScene::wirePopupButtons() {
    onTap("shengmishopButton", [this] { addChild(shopDlg::create()); });
    onTap("setButton", [this] { addChild(GameSettingLayer::create()); });
    onTap("onlineAwardButton", [this] { openOnlineReward(); });
    onTap("activityButton", [this] { openActivities(); });
    onTap("denglujaingli_btn", [this] {
        PopupFlag& popup = MainLogic::GetInstance()->loginRewardPopup;
        if (!popup.isOpen()) addChild(popup.track(LoginRewardLayer::create(false)), kLoginRewardZ);
    });
    onTap("btn_day_activity", [this] {
        PopupFlag& popup = MainLogic::GetInstance()->dailyActivityPopup;
        if (!popup.isOpen()) addChild(popup.track(DailyActivity::create()), kPopupZ);
    });
    onTap("mailButton", [this] {
        // While the bar is folded, waiting mail is shown by a dot on the expand button, so opening
        // the mail clears it there.
        removeRedDot(widget("expandButton"));
        addChild(Mail::create());
    });
    onTap("qiandaoButton", [this] {
        if (!hasLevel(OpenLevel::Lottery)) return;
        notifyGuide();
        addChild(choujiangDlg::create(), kPopupZ);
    });
    onGuidedTap("renwuButton", [this] {
        // A finished task takes precedence: its claim dialog opens, and the list only when nothing
        // is left to claim.
        if (!updateTaskState()) addChild(TaskDialog::create(true), kTaskZ);
    });
    onTap("expandButton", [this] {
        // A tap during a move would start a second set of moves on buttons still under way. Only
        // unfolding counts for the tutorial; folding returns before notifyGuide.
        if (bar_->isMoving()) return;
        if (mIsOptionsBtnExpand) return bar_->closeBtn();
        notifyGuide();
        bar_->expandBtn();
    });
    for (const char* name : {"addtiLiButton", "panel_tili"}) onTap(name, [this] { clickBuyTiLi(*this); });
    for (const char* name : {"panel_coin", "btn_add_coin"}) onTap(name, [] {});
    for (const char* name : {"bangpaiButton", "rechargeButton", "panel_gold", "btn_add_gold"}) {
        onTap(name, [] { toast(Text::NotOpenYet); });
    }
}

// More than a check: it also tells the player when the level is too low. For a feature that opens
// at 12, level 11 gets the notice and false, level 12 gets true.
bool MainScene::hasLevel(int level) {
    if (role().level < level) showNotice(*this, formatText(Text::OpensAtLevel, level));
    return role().level >= level;
}

// Takes the lock and leaves half a second later, so further taps in between are ignored. The
// RefPtr keeps the hero alive during the wait, whatever happens to team_. Null means that no
// particular hero was tapped.
void MainScene::CallRenWuscene(HeroInfo* hero) {
    if (isLoading()) return;
    beginLoading();
    scheduleOnce("heroes", kHeroesDelay,
                 [held = RefPtr<HeroInfo>(hero)] { goTo(RenWuScene::scene(held.get())); });
}

void MainScene::openOnlineReward() {
    if (!hasOnlineRewardsLeft()) {
        showNotice(*this, formatText(Text::OnlineRewardsTaken, 0));
        return;
    }
    add(onLineRewardDlg::create())->setcloseCallback([this] { onlineclisecalback(); });
    widget("onlineTime_label").setVisible(false);
    widget("time_bg").setVisible(false);
}

// loadingActivities_ must be set before startLoad, because OnLoadComplete goes by it. The old
// resource set is recycled before the new one takes its place.
void MainScene::openActivities() {
    if (isLoading()) return;
    beginLoading();
    loadingActivities_ = true;
    removeRedDot(widget("activityButton"));
    notifyGuide();
    ResSingleton::getInstance()->recycleActivityRes();
    ActivityRes* set = ActivityRes::createForeverRes();
    ResSingleton::getInstance()->setActivityRes(set);
    set->startLoad(this);
}

void MainScene::openTreasureHouse() {
    if (isLoading()) return;
    beginLoading();
    loadingActivities_ = false;
    notifyGuide();
    MysteryRes* set = MysteryRes::createTempRes();
    ResSingleton::getInstance()->setMysteryRes(set);
    set->startLoad(this);
}

// The argument is not read: the flag set by the latest load decides what opens. The lock is freed
// in every case, but nothing is opened once the hub is off stage or a scene change is in progress.
void MainScene::OnLoadComplete(LoadCount*) {
    endLoading();
    if (!isRunning() || Director::instance().isChangingScene()) return;
    if (loadingActivities_) {
        addChild(activityScene::create());
    } else {
        goTo(Mystery::scene(1));
    }
}

bool MainScene::updateTaskState() {
    TaskInfoBean* task = userManager().findFirstCompleteTask();
    if (!task) return false;
    add(TaskRewardDialog::create(task), {}, kTaskZ)->setOkCallback([this](bool levelledUp) {
        taskRewardCallback(levelledUp);
    });
    return true;
}

// The corner and the models are refreshed first, as the reward may have changed them. After a
// level-up the tutorial waits until the promotion dialog is confirmed; otherwise it shows at once.
void MainScene::taskRewardCallback(bool levelledUp) {
    initTouXiang();
    refreshHeroView();
    if (levelledUp) {
        add(RolePtomoteDlg::create(&role()))->setOkCallback([this] { showGuide(); });
        music().playRoleLevelUpEffect();
    } else {
        showGuide();
    }
    toastPicture("common/tag_lingquchenggong.png");
    music().playGetCoinEffect();
    refreshTaskUI();
}

void MainScene::showLips(const std::string& text) {
    toast(text);
}

}  // namespace tarno
