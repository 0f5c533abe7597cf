/*
 * Shows the road on which escorts travel, and lets the player look at one and intercept it.
 * Entering the screen, the change button and setting out all ask the server for the road, and
 * showState then rebuilds counters, pay offer and rows from the reply. Looking at a row remembers
 * its button and user id, which the info panel, its closing and the interception share. One
 * countdown, created in initView before the first request, follows the player's own escort and
 * locks the start button meanwhile.
 */
#include "activity/escort/xiTianQuJing.h"

#include "activity/escort/zhanbaoDlg.h"
#include "kit/Screen.h"
#include "message/EscortMessages.h"
#include "util/TimeUtils.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr float kRoadLength = 1000;
constexpr int kNearestLane = 70, kFarthestLane = 280;
constexpr float kInfoBelowRow = 80, kNameGap = 2;
constexpr float kCloudSeconds = 5;

// Turns the time left into a distance from the start of the road. With 20 minutes in all and 300 s
// left, a quarter remains, so the row stands at 750 of 1000. An unknown grade, or one without a
// duration, stands at 0, which also avoids dividing by zero.
float placeOnRoad(const QuJingPlayer& traveller) {
    const xiTianQuJingConfig* grade = tables().getQujingDictionary().get(traveller.getQujingId());
    if (!grade || grade->getTime() <= 0) return 0;
    const float seconds = grade->getTime() * TimeUtils::kSecondsPerMinute;
    return std::trunc((1 - traveller.getRestTime() / seconds) * kRoadLength);
}

// The one prestige amount is credited twice over: to prestige itself and to the prestige coins.
void creditPay(quJingReward& pay) {
    gain(Coin::Gold, pay.getCoin(), DataEyeConstant::REASON_QUJING_GET);
    userManager().shengWangChange(pay.getshengWang());
    gain(Coin::PrestigeCoins, pay.getshengWang(), DataEyeConstant::REASON_QUJING_GET);
}

}  // namespace

void xiTianQuJing::initView() {
    loadLayout("xitianqujing.csb");
    onTap("back_btn", returnToActivityList);
    onTap("change_btn", [this] { askForRoad(); });
    onTap("lanjie_btn", [this] { intercept(); });
    onTap("playerInfoClose_btn", [this] { closePlayerInfo(); });
    wireChoice();
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
    // This panel is the template that addTraveller clones, so it is hidden itself and each clone
    // has to be shown.
    widget("playerPanel").setEnabled(false);
    countdown_ = addCountdown(*this, 0, [this](int seconds, auto) { showOwnTimeLeft(seconds); });
    driftClouds();
    changeToMainLayer();
    // A result of 250 announces a win with 250 as loot, 0 announces a defeat, and kNoFight says
    // nothing.
    if (fightResult_ != kNoFight) {
        showNotice(*this, fightResult_ != 0 ? formatText(Text::InterceptionWon, fightResult_)
                                            : textOf(Text::InterceptionLost));
    }
    setGuideWindow(GuideWindow::Escort);
}

void xiTianQuJing::onEnter() {
    TopLayer::onEnter();
    askForRoad();
}

void xiTianQuJing::driftClouds() {
    const auto drift = [](int screens) {
        return act::moveBy(screens * kCloudSeconds, {-screens * kScreenSize.width, 0});
    };
    const auto jumpBack = [] { return act::moveBy(0, {2 * kScreenSize.width, 0}); };
    // Both clouds move at one screen per kCloudSeconds and repeat after two screens, ending each
    // round where they began. The first jumps back halfway through its round and the second at the
    // end, so they never jump together.
    widget("yun_1").runAction(act::forever(act::sequence({drift(1), jumpBack(), drift(1)})));
    widget("yun_2").runAction(act::forever(act::sequence({drift(2), jumpBack()})));
}

void xiTianQuJing::changeToMainLayer() {
    for (const char* panel : {"selectNpcPanel", "npcInfoPanel"}) widget(panel).setEnabled(false);
    closePlayerInfo();
}

void xiTianQuJing::askForRoad() {
    send(ServerMessageSender::sendQuJingInit).then<QujingInit>([this](auto& state) { showState(state); });
}

void xiTianQuJing::showState(const QujingInit& state) {
    restQuJingNum_ = state.getRestQuJingNum();
    restLanJieNum_ = state.getRestLanJieNum();
    setRefreshesUsed(state.getHasShuaXinNum());
    setText("lanjieNum", restLanJieNum_);
    setText("qujingNum", restQuJingNum_);
    // The road can be asked for again while the report is open, and the test keeps a second report
    // from being stacked on it.
    if (state.getHasReward() && !report_.isOpen()) offerPay(state);
    initPlayers(state.getPlayersArr());
}

void xiTianQuJing::offerPay(const QujingInit& state) {
    add(report_.track(zhanbaoDlg::create(state.getNpcId(), state.getCoin(), state.getshengWang())))
        ->setOkCallback([this] {
            // The dialog shows the amounts from the road's state, but what is credited is the
            // reply to this claim.
            send(ServerMessageSender::sendQuJingLingQuJiangLi).apply<quJingReward>(creditPay).then([] {
                toastPicture("common/tag_lingquchenggong.png");
            });
        });
}

void xiTianQuJing::initPlayers(const RefVector<QuJingPlayer>& travellers) {
    // Must come before the rows go, as the open panel describes one of them. It also clears
    // lookedPlayerButton, so a look reply still on its way is ignored.
    closePlayerInfo();
    widget("showPlayers").removeAllChildren();
    // Stands unless the player's own escort is among them.
    restartCountdown(*countdown_, 0);
    for (const auto& traveller : travellers) addTraveller(*traveller);
}

void xiTianQuJing::addTraveller(const QuJingPlayer& traveller) {
    const bool isMe = traveller.getIsMe() != 0;
    Widget* row = widget("playerPanel").clone();
    row->setName(isMe ? "ownEscort" : "otherEscort");
    row->setShown(true);
    const float lane = isMe ? row->getPositionY() : Tools::randomLook(kNearestLane, kFarthestLane);
    // The negative lane serves as z-order: a row at height 70 gets -70 and is drawn in front of
    // one at 280, which gets -280. Lower rows thus look nearer.
    widget("showPlayers").add(row, {placeOnRoad(traveller), lane}, -static_cast<int>(lane));
    showText(*row, "nameLabel", traveller.getUserNick());

    auto& button = widgetIn<Button>(*row, "player_btn");
    const int grade = traveller.getQujingId();
    button.setImage(formatText("xitianqujing/five_%d_normal%s", grade, ".png"));
    button.setDisabledImage(formatText("xitianqujing/five_%d_%s%s", grade, isMe ? "me" : "notme", ".png"));
    // The player's own button is kept unlit, which closePlayerInfo respects when it restores a
    // button.
    button.setBright(!isMe);
    whenTapped(button, [this, &button, userId = traveller.getUserId()] { lookAt(button, userId); });
    if (isMe) restartCountdown(*countdown_, traveller.getRestTime());
}

void xiTianQuJing::showOwnTimeLeft(int seconds) {
    setText("start_btn", seconds > 0 ? countdownText(seconds) : " ");
    setUsable(widget("start_btn"), seconds == 0);
}

void xiTianQuJing::lookAt(Widget& button, int userId) {
    // Closing comes first because it restores the previous button by the old lookedUserId_, which
    // is overwritten below.
    closePlayerInfo();
    lookedPlayerButton = &button;
    lookedUserId_ = userId;
    button.setBright(false);
    send(ServerMessageSender::sendQuJingLookPlayer, userId)
        .then<xitianQuJingLookInfo>([this](auto& info) {
            // Drops a reply that comes after the panel was closed or after another player was
            // tapped.
            if (lookedPlayerButton && info.getUserId() == lookedUserId_) showPlayerInfo(info);
        })
        .otherwise([this] { closePlayerInfo(); });
}

void xiTianQuJing::showPlayerInfo(const xitianQuJingLookInfo& info) {
    Widget& panel = widget("playerInfoPanel");
    showText(panel, "nameLabel", info.getUserNick());
    showText(panel, "levelLabel", formatText("lv.%d", info.getLevel()));
    showText(panel, "playerZhanli", info.getZhanLi());
    showText(panel, "beAttackNum", formatText("%d/2", info.getBeLanJieNum()));
    showText(panel, "lanjiejiangliLabel", info.getCostCoin());
    showImage(panel, "heroPicture", figureOf(ConfigUtils::getRoleInfoConfigById(info.getRoleId())));
    const Widget& level = widgetIn(panel, "levelLabel");
    widgetIn(panel, "nameLabel").setPositionX(level.getPositionX() + level.getSize().width + kNameGap);

    // Beside the row as it shows, for the road is drawn smaller than the screen.
    const Node& lookedRow = *lookedPlayerButton->getParent();
    // Takes the row's box from world coordinates into those of the panel's parent, in which
    // setPosition works.
    const Rect row = panel.getParent()->toWorldTransform().inverse().apply(lookedRow.getWorldBox());
    const float width = panel.getSize().width;
    // The panel goes to the right of the row if row and panel together end within the screen,
    // otherwise to its left.
    const bool fitsOnTheRight = row.x <= kScreenSize.width - row.width - width;
    panel.setPosition({fitsOnTheRight ? row.right() : row.x - width, row.y - kInfoBelowRow});
    panel.setEnabled(true);
    // Interception is barred for the player's own escort and for one already intercepted as often
    // as the rules allow.
    setUsable(widgetIn(panel, "lanjie_btn"),
              info.getUserId() != player().getUserId() &&
                  info.getBeLanJieNum() < EscortRules::kMostInterceptionsSuffered);
}

void xiTianQuJing::closePlayerInfo() {
    widget("playerInfoPanel").setEnabled(false);
    // Lights the button again unless it is the player's own. Calling this with nothing looked at
    // just hides the panel.
    if (lookedPlayerButton) lookedPlayerButton->setBright(lookedUserId_ != player().getUserId());
    lookedPlayerButton = nullptr;
}

void xiTianQuJing::intercept() {
    if (restLanJieNum_ <= 0) {
        toast(Text::NoInterceptionsLeft);
        return;
    }
    replayFight(requestQuietly(ServerMessageSender::sendQuJingLanJie, lookedUserId_), FightKind::Escort, 0,
                DataEyeConstant::REASON_QUJING_GET);
}

}  // namespace tarno
