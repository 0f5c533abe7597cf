/*
 * Runs the arena: it shows the player's standing and opponents, checks each challenge, and sends
 * the fight after a start animation. Everything about the standing is filled in from one server
 * reply, requested when the scene's entry transition has finished. A challenge waits for the
 * animation's resources if they are still loading, and OnLoadComplete picks it up again. The
 * fight's drop outlives the scene in a static, so that the arena scene opened afterwards can show
 * it in the result popup.
 */
#include "activity/arena/JingJiChangScene.h"

#include "activity/ActivityTools.h"
#include "activity/arena/ArenaPopups.h"
#include "data/ActivityRules.h"
#include "fight/QemActionStartFight.h"
#include "guide/GuideHelper.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"

namespace tarno {
namespace {

/// The player's own entry follows so many opponents.
constexpr int kOpponentRows = 4;
/// The rank rewards list gold and prestige, and then up to two items.
constexpr int kFirstItemEntry = 2, kItemSlots = 2;
/// With more yuanbao than this the server is asked to clear the cool-down; it checks the price itself.
constexpr int kTooFewYuanbao = 10;
constexpr int kExtraFightPrice = 20;
constexpr int kMillisPerSecond = 1000;
constexpr Color kNameColor{0, 255, 255}, kReadyColor{0, 255, 0};

// In an arena drop the experience field holds the prestige. replayFight credits only gold and
// items, so this is added as a further step.
void creditPrestige(FightReceiveInfo& report) {
    if (const DropInfo* drop = report.getDropInfo()) userManager().shengWangChange(drop->getExp());
}

}  // namespace

// Taking the drop also clears the static, so one fight's winnings are not shown again by a later
// arena scene.
JingJiChangScene::JingJiChangScene(std::optional<bool> victory)
    : mDrop(std::exchange(s_drop, nullptr)), victory_(victory) {}

void JingJiChangScene::initData() {
    // Created once at zero; showStanding and actionCallback only restart it, so it must exist
    // before either runs.
    countdown_ =
        addCountdown(*this, 0, [this](int seconds, jishiqi::State state) { showCooldown(seconds, state); });
}

void JingJiChangScene::initView() {
    loadLayout("newjingjichang.csb");
    onTap("jlgzButton", [this] { addChild(jingjichangShuoMing::create()); });
    onGuidedTap("backButton", [] { goTo(MainScene::scene()); });
    followCurrencies(*this, "myJinbiNum", "myYuanbao");
    followPlayer(*this, [this] { setText("myShengmangNum", player().getShengwanZhi()); });
    showRole();
    // The guide points at an opponent, so it waits for the list.
    setGuideWindow(GuideWindow::Arena, GuideReport::WhenReady);
    music().playJingJiChangBgMusic();
}

void JingJiChangScene::onEnter() {
    TopLayer::onEnter();
    // Each entry gets a fresh temporary set, which onExit releases again. The scene listens to the
    // load itself, because a challenge may be waiting for it.
    setStartFightAnimRes(StartFightAnimRes::createTempRes());
    mStartFightAnimRes->startLoad(this);
}

void JingJiChangScene::onEnterTransitionDidFinish() {
    TopLayer::onEnterTransitionDidFinish();
    // Asked for only now, so that rows, countdown and result popup do not appear in the middle of
    // the transition.
    send(ServerMessageSender::sendJingJiChangMessage).then<JingJiChangInfo>([this](auto& standing) {
        showStanding(standing);
    });
}

void JingJiChangScene::onExit() {
    TopLayer::onExit();
    mStartFightAnimRes->releaseRes();
}

void JingJiChangScene::showStanding(JingJiChangInfo& standing) {
    // Stored first, because refreshFightHeroList and showResult read the standing through this
    // member.
    standing_ = &standing;
    setEnemyArray(standing.getEnemyArray());
    setRewardArr(standing.getJiangliArr());
    showRewards();
    // The server gives milliseconds and the countdown takes seconds: 65000 becomes 65.
    restartCountdown(*countdown_, standing.getColdTime() / kMillisPerSecond);
    refreshFightHeroList();
    showGuide();
    // Emptying the member means that another standing in the same scene does not bring the result
    // up again.
    if (victory_) showResult(*std::exchange(victory_, std::nullopt));
}

void JingJiChangScene::showRole() {
    const HeroInfoConfig* config = role().getHeroInfoConfig();
    if (!config) return;
    Widget& stand = widget("myZhanTaiPanel");
    showImage(stand, "roleImageView", figureOf(config));
    showText(stand, "nameLabel", role().getName(), UIUtils::getColorByQulity(config->getQuality()));
    showImage(stand, "myHeroType", FileUtils::generateHeroTypeImgPath(config->getType()));
}

void JingJiChangScene::showRewards() {
    int entry = 0;
    for (const auto& reward : mRewardArr) {
        // The slot follows from the position in the list: the first two entries give -1 and 0 and
        // are skipped below, the third gives slot 1, the fourth slot 2, and a fifth gives 3 and is
        // dropped. The items must therefore come after exactly two other entries.
        const int id = reward->getRewardTag(), slot = ++entry - kFirstItemEntry;
        if (id == RewardId::Gold) setText("jianbi_Label", reward->getRewardNum());
        if (id == RewardId::Prestige) setText("shengwang_Label", reward->getRewardNum());
        if (RewardId::isCurrency(id) || slot < 1 || slot > kItemSlots) continue;
        setImage(formatText("extraAdd_%d_tag", slot), FileUtils::generateNormalItemIconImgPath(id));
        setText(formatText("extraAdd_%d_Label", slot), reward->getRewardNum());
    }
}

void JingJiChangScene::refreshFightHeroList() {
    const auto& entries = mEnemyArray;
    // Indexes 0 to 3 fill enemy_1 to enemy_4, and index 4 fills the player's own panel. A shorter
    // list ends the loop early and leaves the remaining rows untouched.
    for (int index = 0; index <= kOpponentRows && index < std::ssize(entries); ++index) {
        const bool isOwn = index == kOpponentRows;
        Widget& row =
            widgetIn(widget("tiaozhanPanel"), isOwn ? "myPanel" : formatText("enemy_%d", index + 1));
        showOpponent(row, *entries[index]);
        Widget& button = widgetIn(row, "tiaozhan_btn");
        button.setShown(!isOwn);
        // The rank is copied into the handler, so a tap challenges the rank that the row showed
        // when it was filled.
        whenTapped(button, [this, rank = entries[index]->getPaiMing()] { challenge(rank); });
    }
    setText("fightCountLabel", formatText("%d/%d", standing_->getTotalNum(), standing_->getTodayRestNum()));
}

void JingJiChangScene::showOpponent(Widget& row, const JingJiChangEnemy& opponent) {
    row.setShown(true);
    showText(row, "heroName", opponent.getNick(), kNameColor);
    showText(row, "Label_zhanli", opponent.getZhanLi());
    showText(row, "LevelLabel", formatText("lv.%d", opponent.getGrade()));
    showText(row, "Label_paiming", opponent.getPaiMing());
    // Without a configuration for the opponent's id the row keeps its texts, and the two pictures
    // stay as they were.
    if (const RoleInfoConfig* kind = ConfigUtils::getRoleInfoConfigById(opponent.getid())) {
        showImage(row, "heroTouxiang", FileUtils::generateTouXiangImagePath(kind->getImg()));
        showImage(row, "heroType", FileUtils::generateHeroTypeImgPath(kind->getType()));
    }
}

void JingJiChangScene::showResult(bool victory) {
    // A win without a stored drop shows zero gold and zero prestige. Rank and streak come from the
    // new standing, so this can run only after it has arrived.
    addChild(victory ? jingjicahngVectory::create(standing_->getPaiMing(), standing_->getLianshengNum(),
                                                  mDrop ? mDrop->getGold() : 0, mDrop ? mDrop->getExp() : 0)
                     : jingjicahngVectory::create());
    GuideHelper::getInstance()->notifyWaitEnd();
}

void JingJiChangScene::showCooldown(int seconds, jishiqi::State state) {
    // Only the countdown's word that it is over opens the challenges: a countdown restarted at zero, and the
    // second that brings it to 00:00, tell of a wait still running.
    ready_ = state == jishiqi::State::Finished;
    setShown("cdTimeLabel", true);
    setShown("Label_2", true);
    showText(*this, "cdTimeLabel", countdownText(seconds), ready_ ? kReadyColor : colors::kWhite);
}

void JingJiChangScene::challenge(int rank) {
    const userVipPrivilateInfo* vip = player().getVipInfo();
    // The order decides which obstacle the player hears of: level 1 first, then no fights left,
    // then the cool-down. With no fights left, the offer to buy one appears only if the VIP data
    // allows at least one; otherwise a toast ends it. So a player who is out of fights is not
    // asked to pay for the cool-down.
    if (role().level == 1) {
        toast(Text::ArenaLevelTooLow);
    } else if (standing_->getTodayRestNum() <= 0 && (!vip || vip->getJingjichangNum() < 1)) {
        toast(Text::NoArenaFights);
    } else if (standing_->getTodayRestNum() <= 0) {
        showNotice(*this, formatText(Text::BuyArenaFight, kExtraFightPrice));
    } else if (!ready_) {
        showNotice(*this, formatText(Text::ClearCooldown, ArenaRules::kCooldownPrice),
                   [this] { actionCallback(); });
    } else if (!isLoading() && clicksAllowed_) {
        // Closes the challenge buttons until startAniCallback opens them again, so a second tap
        // cannot start another animation.
        clicksAllowed_ = false;
        opponentRank_ = rank;
        notifyGuide();
        // If the resources are not ready, the loading view is shown and OnLoadComplete starts the
        // animation; otherwise it starts at once.
        mIsWaitResLoad = !mIsLoadResOk;
        mIsWaitResLoad ? loadUI_->showUI() : playStartAnimation();
    }
}

void JingJiChangScene::OnLoadComplete(LoadCount*) {
    mIsLoadResOk = true;
    // A load that finishes before any challenge only sets the flag above; without this check the
    // animation would play unasked.
    if (!std::exchange(mIsWaitResLoad, false)) return;
    loadUI_->removeUI();
    playStartAnimation();
}

void JingJiChangScene::playStartAnimation() {
    music().playFightArrowEffect();
    add(QemActionStartFight::create())->setEndCallBack([this] { startAniCallback(); });
}

void JingJiChangScene::startAniCallback() {
    clicksAllowed_ = true;
    // A player who left during the animation sends no fight, so no attempt is made on their
    // behalf.
    if (Director::instance().isChangingScene()) return;
    // The opponent's rank goes to the server, while the player's own rank goes to the replay as
    // the fight's number.
    replayFight(requestQuietly(ServerMessageSender::sendJingJiChangFightMessage, opponentRank_),
                FightKind::Arena, standing_->getPaiMing(), DataEyeConstant::REASON_JINGJICHANG)
        .apply<FightReceiveInfo>(creditPrestige)
        .then<FightReceiveInfo>([](auto& report) {
            // Kept for the next arena scene, whose constructor takes it. It is null when the
            // report has no drop, and the result popup then shows zeros.
            s_drop = report.getDropInfo();
            reportEvent(DataEyeConstant::EVENT_JINGJICHANG_TIAOZHAN);
        });
}

void JingJiChangScene::actionCallback() {
    // Exactly 10 is still too few; 11 is the least that sends the request.
    if (player().getYuanbao() <= kTooFewYuanbao) {
        toast(Text::NotEnoughYuanbao);
        return;
    }
    // The amount booked is the one in the server's reply, not the price shown in the notice. The
    // countdown is then restarted at zero, and challenges open once it reports that it has
    // finished.
    requestQuietly(ServerMessageSender::sendDeleteColdTimeJingJiChang)
        .apply<KavInteger>(
            [](auto& paid) { spend(Coin::Yuanbao, paid.getValue(), DataEyeConstant::REASON_JINGJICHANG); })
        .then([this] { restartCountdown(*countdown_, 0); });
}

}  // namespace tarno
