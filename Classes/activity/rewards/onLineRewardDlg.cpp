/*
 * Shows the rewards of the player's current online step and unlocks the claim button when its
 * countdown reaches zero. The step's index and time are read from the player, and credit writes
 * the reply's values back there, so the next opening shows the following state. A claim ends in
 * removeMe, as the close button does, so the close callback runs either way.
 */
#include "activity/rewards/onLineRewardDlg.h"

#include "kit/Countdown.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"

namespace tarno {
namespace {

/// Where the row of slots stands so that one to four of them are centred.
constexpr float kPanelX[] = {420, 363, 332, 285};

void credit(onLineRewardInfo& reward) {
    creditRewards(reward, DataEyeConstant::REASON_ONLINEREWARD);
    gain(Coin::PrestigeCoins, reward.getShengWang(), DataEyeConstant::REASON_ONLINEREWARD);
    player().setOmLineRewardIndex(reward.getId());
    player().setOnLineTime(reward.getTime());
}

}  // namespace

void onLineRewardDlg::initView() {
    loadLayout("onlineReward.csb");
    onTap("close_btn", [this] { removeMe(); });
    onTap("lingqujiangli_btn", [this] { claim(); });
    // The button stays off until showWait sees zero seconds. A step without rewards gets no
    // countdown, so there it is never turned on.
    setUsable(widget("lingqujiangli_btn"), false);
    if (showRewards() == 0) return;
    addCountdown(*this, player().getOnLineTime(),
                 [this](int seconds, auto state) { showWait(seconds, state); });
}

size_t onLineRewardDlg::showRewards() {
    const onLineRewardConfig* step =
        tables().getOnLineRewardDictionary().get(player().getOmLineRewardIndex());
    const auto rewards = ConfigUtils::splitItemUseListForStr(step ? step->getReward() : "");
    Widget& panel = widget("itemPanel");
    size_t place = 0;
    // Slots beyond the rewards are hidden, and place ends as the number filled. Two filled slots
    // move the panel to 363.
    for (const auto& slot : panel.getChildren()) {
        slot->setVisible(place < rewards.size());
        if (place >= rewards.size()) continue;
        const PropUser& reward = *rewards[place++];
        showReward(*slot, {.frame = "itemKuangImageView", .icon = "itemImageView"}, reward.getItemId());
        Widget& name = widgetIn(*slot, "itemNameLabel");
        // The label's own text is the format and is overwritten by the result, so this can run
        // only once per loaded layout.
        showText(name, formatText(name.getText(), lookOfReward(reward.getItemId()).name, reward.getNum()));
    }
    if (place > 0 && place <= std::size(kPanelX)) panel.setPositionX(kPanelX[place - 1]);
    return rewards.size();
}

void onLineRewardDlg::showWait(int seconds, jishiqi::State state) {
    showText(*this, "timeLabel", countdownText(seconds), seconds == 0 ? colors::kGreen : colors::kWhite);
    setUsable(widget("lingqujiangli_btn"), seconds == 0);
    // The two labels are chosen only at the start. A countdown that ends while the dialog is open
    // therefore keeps the time label, now green.
    if (state != jishiqi::State::Started) return;
    widget("canGet_Label").setVisible(seconds == 0);
    widget("timeLabel").setVisible(seconds > 0);
}

void onLineRewardDlg::claim() {
    requestQuietly(ServerMessageSender::sendOnLineReward).apply<onLineRewardInfo>(credit).then([this] {
        toastPicture("common/tag_lingquchenggong.png");
        removeMe();
    });
}

void onLineRewardDlg::removeMe() {
    // The callback is emptied before it is called, so a second removeMe, even from within the
    // callback, does not run it again.
    if (const auto callback = std::exchange(mcloseCallback, {})) callback();
    BaseLayer::removeMe();
}

}  // namespace tarno
