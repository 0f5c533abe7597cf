// The hub's red dots and countdowns, kept current from replies and pushes.

#include "MainLogic.h"
#include "data/OpenLevel.h"
#include "engine/core/Settings.h"
#include "hub/MainScene.h"
#include "hub/OptionBar.h"
#include "kit/Countdown.h"
#include "kit/Screen.h"
#include "message/ChatMessages.h"
#include "message/LotteryMessages.h"
#include "message/MailMessages.h"
#include "message/RewardMessages.h"
#include "social/guangBo.h"

namespace tarno {
namespace {

// As a reward index, this means that no online reward is left to wait for.
constexpr int kAllOnlineRewardsTaken = -1;
constexpr int kBanquetIsOpen = 1;

/// The seconds last spent in the background; each return to the foreground yields them once.
int takeBackgroundGap() {
    Settings& settings = Settings::instance();
    // An empty pausetime means there is no gap, or that it has been taken already.
    if (settings.getString("pausetime").empty()) return 0;
    // Read before both times are wiped. The wipe makes the next call return 0, so no stretch is
    // counted twice.
    const int gap = MainLogic::GetInstance()->GetSpaceTime();
    settings.setString("pausetime", "");
    settings.setString("resumetime", "");
    return gap;
}

}  // namespace

bool MainScene::hasOnlineRewardsLeft() {
    return player().getOmLineRewardIndex() != kAllOnlineRewardsTaken;
}

void MainScene::listenForNews() {
    onReply<mailInfo>(Msg::MailList, [this](auto& mails) {
        MainLogic::GetInstance()->mailNum = mails.getMailNum();
        // An empty mailbox adds no dot, but does not clear one either; RemovemailImgred does that.
        if (mails.getMailNum() > 0) showNewMail();
    });
    onReply<Ref>(Msg::NewMail, [this](Ref&) { showNewMail(); });
    onReply<LoginRewardInfo>(Msg::LoginRewardState, [this](auto& reward) {
        // Any former dot goes first, so the reply leaves one dot or none, however often it comes.
        removeLoginRewardImgred();
        if (!reward.getisGet()) addRedDot(widget("denglujaingli_btn"));
    });
    onReply<KavInteger>(Msg::OnlineTime, [this](auto& time) { startOnlineCountdown(time.getValue()); });
    onReply<KavInteger>(Msg::BanquetState, [this](auto& state) {
        // Other states are ignored here and leave the activity button as it is.
        if (state.getValue() == kBanquetIsOpen) activityImgred(kBanquetNews);
    });
    onReply<guangBoInfo>(Msg::Broadcast,
                         [](auto& line) { guangBo::createInstance(line.getId(), line.getSplitStr()); });
    onReply<Ref>(Msg::ChatMessage, [this](Ref&) { widget("hasMessage_tag").setVisible(true); });
    onReply<Ref>(Msg::TaskListChanged, [this](Ref&) { refreshTaskUI(); });
    onReply<choujiangColdInfo>(Msg::LotteryCooldowns, [this](auto& cold) {
        MainLogic::GetInstance()->ColdTime(cold.getTongCodeTime(), cold.getYinCodeTime(),
                                           cold.getJinCodeTime());
        MainLogic::GetInstance()->freeDrawCount = cold.getMianfeicishu();
        // The server's figures already hold whatever time has passed in the background.
        takeBackgroundGap();
        // Ticks once a second, which is the step XunbaoColdTime counts by.
        schedule("lottery", 1, [this](float) { XunbaoColdTime(); });
    });
}

void MainScene::showNewMail() {
    mailImgred();
    // While the options are expanded, the mail button's own dot is enough; while they are folded,
    // the expand button carries one in its place.
    mIsOptionsBtnExpand ? removeExpandBtnRed() : addRedDot(widget("expandButton"), {30, 30});
}

void MainScene::activityImgred(int news) {
    // One value is kept, so later news replaces earlier news.
    isworldboos = news;
    addRedDot(widget("activityButton"));
}

void MainScene::mailImgred() {
    addRedDot(widget("mailButton"));
}

void MainScene::RemovemailImgred() {
    // Clears the expand button as well, since showNewMail may have marked it.
    removeRedDot(widget("mailButton"));
    removeExpandBtnRed();
}

void MainScene::removeExpandBtnRed() {
    removeRedDot(widget("expandButton"));
}

void MainScene::removeLoginRewardImgred() {
    removeRedDot(widget("denglujaingli_btn"));
}

void MainScene::XunbaoImgRed() {
    Widget& lottery = widget("qiandaoButton");
    // XunbaoColdTime calls this every second while a draw is ready, so an existing dot has to be
    // noticed or they would pile up.
    if (role().level >= OpenLevel::Lottery && !hasRedDot(lottery)) addRedDot(lottery);
}

void MainScene::RemoveXunbaoImgRed() {
    if (role().level >= OpenLevel::Lottery) removeRedDot(widget("qiandaoButton"));
}

void MainScene::XunbaoColdTime() {
    MainLogic& logic = *MainLogic::GetInstance();
    // One second for this tick plus any time spent in the background: a cooldown of 100 after a
    // gap of 30 becomes 69. Taken once for all three cooldowns, as a second call would yield 0.
    const int64_t passed = int64_t{takeBackgroundGap()} + 1;
    const auto after = [passed](int seconds) {
        // Stops at zero, so a long gap cannot make a cooldown negative.
        return static_cast<int>(std::max<int64_t>(0, seconds - passed));
    };
    const bool hasFreeDraw = logic.freeDrawCount > 0;
    // With no free draws left the copper time is set to 0, which is why the test below also asks
    // for hasFreeDraw before it counts as ready.
    logic.ColdTime(hasFreeDraw ? after(logic.copperColdTime) : 0, after(logic.silverColdTime),
                   after(logic.goldColdTime));
    if ((hasFreeDraw && logic.copperColdTime == 0) || logic.silverColdTime == 0 || logic.goldColdTime == 0)
        XunbaoImgRed();
}

void MainScene::startOnlineCountdown(int milliseconds) {
    // Whole seconds, rounded down: 1999 ms gives 1. A negative time counts as 0.
    const int seconds = std::max(0, milliseconds / 1000);
    player().setOnLineTime(seconds);
    // A later reply restarts the countdown already there, so the label is not driven by two.
    if (onlineCountdown_) return restartCountdown(*onlineCountdown_, seconds);
    // The callback reads onlineCountdown_ when it runs, so its first call has to come after this
    // assignment.
    onlineCountdown_ =
        addCountdown(*this, seconds, [this](int, auto state) { coldTimeCallback(*onlineCountdown_, state); });
}

void MainScene::coldTimeCallback(jishiqi& countdown, jishiqi::State) {
    // Once the last reward is taken, a countdown still running must not write its time over the
    // closing text.
    if (!hasOnlineRewardsLeft()) return showOnlineRewardsDone();
    const int left = secondsLeft(countdown);
    // Stored on each call, so the player's data keeps pace with the label.
    player().setOnLineTime(left);
    // The reward is ready at exactly 0 seconds, when the mark appears and the label turns green.
    setShown("omlinereward_huan", left == 0);
    showText(*this, "onlineTime_label", left == 0 ? textOf(Text::OnlineRewardReady) : countdownText(left),
             left == 0 ? colors::kGreen : colors::kWhite);
}

void MainScene::showOnlineRewardsDone() {
    setShown("omlinereward_huan", false);
    showText(*this, "onlineTime_label", textOf(Text::OnlineRewardsDone), colors::kWhite);
}

void MainScene::onlineclisecalback() {
    widget("onlineTime_label").setVisible(hasOnlineRewardsLeft());
    widget("time_bg").setVisible(hasOnlineRewardsLeft());
    if (hasOnlineRewardsLeft()) {
        // The time is asked for only while a reward is left to count down to.
        send(ServerMessageSender::sendgetOnLineTime);
    } else {
        showOnlineRewardsDone();
    }
}

}  // namespace tarno
