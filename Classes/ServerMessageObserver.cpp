/*
 * Applies server messages to the game's state whatever screen is showing, and deals with a lost
 * connection. Successful results pass through keepState(), which sends their payload to the user,
 * chat, mail or payment code; some actions then cause a request for the daily tasks. When the
 * connection drops unasked, a notice is kept on the running scene by a frame timer until the
 * player confirms it. The confirmation stops the timer, clears the session's leftovers and returns
 * to the splash scene.
 */
#include "ServerMessageObserver.h"

#include <algorithm>

#include "account/AccountScene.h"
#include "account/CreateUserScene.h"
#include "account/SplashScene.h"
#include "guide/GuideHelper.h"
#include "hub/gloabVarible.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "message/CampaignMessages.h"
#include "message/ChatMessages.h"
#include "message/RewardMessages.h"
#include "message/ShopMessages.h"
#include "net/SocketConnect.h"
#include "res/ResSingleton.h"
#include "social/mail/MailRewards.h"
#include "user/UserInfoCache.h"
#include "user/userChatInfoManager.h"
#include "vip/VipKit.h"

namespace tarno {
namespace {

constexpr int kNoticePriority = -1000;
// Pushes that the parser has no layout for.
constexpr Msg kHeroAdded{10000};
constexpr Msg kMailAdded{10003};

/// What may have completed a daily task.
constexpr Msg kDailyDeeds[] = {
    Msg::PasswordLogin, Msg::WorldChat,    Msg::ClaimOnlineReward, Msg::ShakeMoneyTree, Msg::ClaimBanquet,
    Msg::EscortStart,   Msg::ChannelLogin, Msg::LotteryDraw,       Msg::StrengthenOnce, Msg::ArenaFight,
    Msg::FightReport,   Msg::BattleResult, Msg::BossFightReport};

// Held outside the observer's methods, because sessionClosed() starts the timer and the dialog's
// callback stops it.
Timer& noticeKeeper() {
    static auto* const timer = new Timer;
    return *timer;
}

// The saved guide data must be in the cache before the guide is reset. Items are numbered from 1
// in the order of the message, with both orders equal, so the third item gets 3 and 3.
void noteSignIn(const UserInfo& user) {
    UserInfoCache::getInstance()->saveGuanKaData(user.getMissionDic());
    GuideCache::getInstance()->saveCompleteMainGuideData(user.getGuideDic());
    GuideHelper::getInstance()->resetGuide();
    int order = 0;
    for (const auto& item : user.getUserItem()) {
        item->setCreateOrder(++order);
        item->setPositionOrder(order);
    }
}

void noteDailyTasks(const DailyInfo& daily) {
    const auto& tasks = daily.getTaskInfo();
    const auto isClaimable = [](const auto& task) { return task->getIsFinish() == DailyInfoGet::kClaimable; };
    // A task count of zero gives 0 without looking at the list.
    const int claimable = daily.getTaskNum() > 0 ? std::count_if(tasks.begin(), tasks.end(), isClaimable) : 0;
    // The manager takes a change and not a total: with 3 claimable now and 1 stored, it is told
    // +2, and with none left it is told -1.
    userManager().daliyTaskCanLinQuNumChange(claimable - player().getDaliyTaskCanLinQuNum());
}

// The action decides which type the payload is read as, so a new case must name the type that the
// parser creates for it. Most cases return at once; the two pushes without a Msg name are compared
// after the switch.
void keepState(const ResponseResult& result) {
    switch (result.getAction()) {
        case Msg::PasswordLogin:
        case Msg::ChannelLogin: return noteSignIn(*result.as<UserInfo>());
        case Msg::CreateRole:
            return userManager().refreshTaskList(result.as<CreateReceiveInfo>()->getTaskList());
        case Msg::TaskListChanged:
            MyLog::d("refresh task success.....");
            return userManager().refreshTaskList(result.as<GetTaskListReceiveInfo>()->getTaskArray());
        case Msg::DailyActivityState: return noteDailyTasks(*result.as<DailyInfo>());
        // One reward has been claimed, so the count drops by one without waiting for a fresh list.
        case Msg::ClaimDailyActivity: return userManager().daliyTaskCanLinQuNumChange(-1);
        case Msg::CampaignStars: return player().setMissionDic(result.as<RaidReceiveInfo>()->getMissionMap());
        case Msg::ChatMessage:
            gloabVarible::getInstance()->setHasNewChat(true);
            return userChatInfoManager::getInstance()->file(result.as<chatMessageReviveInfo>());
        // Here and not in the dialog: a claim of all mail brings replies that no request waits for.
        case Msg::ClaimMail: return creditMail(*result.as<mailGetRewardItem>());
        case Msg::NewMail: toast(Text::NewMail); return;
        // A payment is told by a push that no request waits for, and must count whatever is on show.
        case Msg::Recharge: return creditRecharge(*result.as<chongzhiBean>());
        default: break;
    }
    if (result.getAction() == kHeroAdded) userManager().addHero(result.as<HeroInfo>());
    if (result.getAction() == kMailAdded) userManager().addNewMail(result.as<mailInfo>());
}

}  // namespace

ServerMessageObserver* ServerMessageObserver::getInstance() {
    static auto* const observer = new ServerMessageObserver;
    return observer;
}

void ServerMessageObserver::sessionOpened(SocketConnect*) {
    MyLog::d("session opened");
}

void ServerMessageObserver::messageReceived(SocketConnect*, ResponseResult* result) {
    // A refused request changes no state and completes no daily task.
    if (!result->getResult()) return;
    keepState(*result);
    // The state is updated before the daily tasks are asked for. DailyActivityState is not among
    // the deeds, so receiving it doesn't set off another request, which would go round without
    // end.
    if (std::count(std::begin(kDailyDeeds), std::end(kDailyDeeds), result->getAction()) > 0) {
        ServerMessageSender::sendDailyActivityInfo(connection());
    }
}

void ServerMessageObserver::sessionClosed(SocketConnect* closed) {
    // The game closed this connection itself, so there is nothing to tell the player.
    if (closed->isHandClosed()) return;
    closed->closeSession();
    // Requests still waiting can get no reply over this connection, so they are dropped.
    Requests::instance().clear();
    AccountScene::releaseRes();
    CreateUserScene::releaseRes();

    const RefPtr<SimpleDialog> notice = SimpleDialog::create(textOf(Text::Disconnected), false);
    notice->setOkCallback(exitDialogCallback);
    notice->setLayerPriority(kNoticePriority);
    // The notice follows the player from scene to scene until it is answered.
    noticeKeeper() = Scheduler::instance().everyFrame([notice](float) {
        Scene* scene = Director::instance().getRunningScene();
        // Checked every frame but added only when the running scene is not yet its parent, so the
        // notice appears once in each scene.
        if (scene && notice->getParent() != scene) scene->addChild(notice, SceneZ::Disconnected);
    });
    MyLog::d("^0^ ^0^ ^0^ server disconnect.... ");
}

void ServerMessageObserver::exitDialogCallback() {
    // Stopped first, or the next frame would put the notice back on the scene that is being
    // emptied. This also lets go of the timer's reference to the dialog.
    noticeKeeper().reset();
    // Emptied, so that nothing in it can ask for another scene during the fade.
    Director::instance().getRunningScene()->removeAllChildren();
    // The scale belongs to the scheduler and not to a scene, so a changed speed would carry over
    // into the next session.
    Scheduler::instance().setTimeScale(1);
    GuideHelper::getInstance()->resetGuide();
    // The hub's resources are let go only after its children have been removed from the running
    // scene.
    ResSingleton::getInstance()->recycleMainSimpleResManager();
    goTo(SplashScene::scene());
}

}  // namespace tarno
