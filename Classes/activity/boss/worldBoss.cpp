#include "activity/boss/worldBoss.h"

#include "engine/anim/Armature.h"
#include "kit/Screen.h"
#include "message/BossMessages.h"
#include "util/Numbers.h"

namespace tarno {
namespace {

using namespace BossRules;

constexpr float kIdleSeconds = 3.3333f;
constexpr float kRankingSeconds = 30;
constexpr int kBreathsBetweenAttacks = 3;
constexpr int kFullBar = 100;

enum BossEvent { kAttackLanded = 2, kBreathed = 10 };

int healthPercent(const worldBossInitBean& state) {
    if (!state.getisStart() || state.getBossHp() <= 0) return kFullBar;
    return clampToInt(int64_t{state.getBossLastHp()} * kFullBar / state.getBossHp());
}

}  // namespace

struct worldBoss::Cheer {
    Coin coin;
    int price;
    Text shortage;
};

void worldBoss::initData() {
    resources_.load("boosWorld/9/9.ExportJson");
}

void worldBoss::initView() {
    loadLayout("worldBoss.csb");
    onTap("back_btn", returnToActivityList);
    onTap("jinbiguwu_btn", [this] {
        cheer({Coin::Gold, kGoldCheerPrice, Text::NotEnoughGold}, goldCheersLeft_, player().getGold());
    });
    onTap("yuanbaoguwu_btn", [this] {
        cheer({Coin::Yuanbao, kYuanbaoCheerPrice, Text::TooLittleYuanbao}, yuanbaoCheersLeft_,
              player().getYuanbao());
    });
    onTap("tianzhan_btn", [this] { challenge(); });
    setText("jinbiguwu_btn/priceLabel", kGoldCheerPrice);
    setText("yuanbaoguwu_btn/priceLabel", kYuanbaoCheerPrice);
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
    bossAnimation_ = widget("bossImg").add(Armature::create("9"));
    bossAnimation_->setOnFrameEvent([this](const std::string& name) { onBossEvent(name); });
    idleBoss();
    setGuideWindow(GuideWindow::WorldBoss);
}

void worldBoss::onEnter() {
    TopLayer::onEnter();
    send(ServerMessageSender::sendWorldBossInit).then<worldBossInitBean>([this](auto& state) {
        showState(state);
    });
}

void worldBoss::idleBoss() {
    bossAnimation_->play("loading");
    scheduleOnce("attack", kIdleSeconds, [this] { bossAnimation_->play("ATK2"); });
}

void worldBoss::onBossEvent(const std::string& name) {
    static int breaths = 0;
    const int event = leadingInt(name);
    if (event == kAttackLanded) idleBoss();
    if (event != kBreathed) return;
    if (breaths == kBreathsBetweenAttacks) {
        breaths = 0;
        bossAnimation_->play("ATK2");
    }
    ++breaths;
}

void worldBoss::showState(const worldBossInitBean& state) {
    isOpen_ = state.getisStart() != 0;
    goldCheersLeft_ = kCheersPerDay - state.getJinbiGuwuCishu();
    yuanbaoCheersLeft_ = kCheersPerDay - state.getyuanbaoGuwuCishu();
    widget<LoadingBar>("bossBlodBar").setPercent(healthPercent(state));
    showBonus();
    showOpen(isOpen_);
    if (!isOpen_) return setUsable(widget("lingqujiangli_btn"), false);
    askForRanking();
    schedule("ranking", kRankingSeconds, [this](float) { askForRanking(); });
    challengeCountdown_ =
        addCountdown(*this, state.getColdTime(), [this](int seconds, auto) { showCooldown(seconds); });
    addCountdown(*this, state.getLastTime(), [this](int seconds, auto) { showTimeLeft(seconds); });
}

void worldBoss::showOpen(bool open) {
    setShown("tag_weikaiqi", !open);
    setShown("tag_daijishi", open);
    setShown("daojishiLabel", open);
}

void worldBoss::showCooldown(int seconds) {
    canChallenge_ = seconds == 0;
    setText("coldtimeLabel", countdownText(seconds));
    setShown("coldtimeLabel", !canChallenge_);
    setShown("tag_tianzhao", canChallenge_);
}

void worldBoss::showTimeLeft(int seconds) {
    setText("daojishiLabel", countdownText(seconds));
    showOpen(seconds > 0);
}

void worldBoss::showBonus() {
    setText("zhanli_Label", formatText("%d%%", cheerBonus(kCheersPerDay - goldCheersLeft_,
                                                          kCheersPerDay - yuanbaoCheersLeft_)));
}

void worldBoss::askForRanking() {
    send(ServerMessageSender::sendWorldBossHurtPaiHang).then<worldBossHurtPaiHangInfo>([this](auto& ranking) {
        refreshPangBang(ranking);
    });
}

void worldBoss::refreshPangBang(const worldBossHurtPaiHangInfo& ranking) {
    setText("wodepaiming_Label", ranking.getMyPaiMing());
    setText("wodeshanghai_Label", ranking.getMyHurt());
    Widget& board = widget("shanghaiBangPanel");
    int place = 0;
    for (const auto& attacker : ranking.getPlayerArr()) {
        Widget* name = findWidget(board, formatText("name_%d", ++place));
        if (!name) break;
        showText(*name, attacker->getNick());
        showText(board, formatText("shanghai_%d", place), attacker->getPlayerHurt());
    }
}

bool worldBoss::checkOpen() const {
    if (!isOpen_) toastPicture("boosWorld/tag_weikaiqi.png");
    return isOpen_;
}

void worldBoss::cheer(const Cheer& kind, int cheersLeft, int balance) {
    if (!checkOpen()) return;
    if (cheersLeft <= 0) {
        toast(Text::NoCheersLeft);
    } else if (balance <= kind.price) {
        showNotice(*this, textOf(kind.shortage));
    } else {
        requestQuietly(ServerMessageSender::sendWorldBossGuWu, int{kind.coin == Coin::Yuanbao})
            .apply([kind] { spend(kind.coin, kind.price, DataEyeConstant::REASON_WORLDBOSS_GUWU); })
            .then<worldBossGuWuInfo>([this](auto& used) { showCheered(used); });
    }
}

void worldBoss::showCheered(const worldBossGuWuInfo& used) {
    const int yuanbaoLeft = kCheersPerDay - used.getyuanbaoGuwuCishu();
    toast(formatText(Text::CheerBonus,
                     yuanbaoLeft < yuanbaoCheersLeft_ ? kYuanbaoCheerBonus : kGoldCheerBonus));
    goldCheersLeft_ = std::min(goldCheersLeft_, kCheersPerDay - used.getJinbiGuwuCishu());
    yuanbaoCheersLeft_ = std::min(yuanbaoCheersLeft_, yuanbaoLeft);
    showBonus();
}

void worldBoss::challenge() {
    if (!checkOpen()) return;
    if (canChallenge_) {
        replayFight(requestQuietly(ServerMessageSender::sendWorldBossFight), FightKind::WorldBoss, 0,
                    DataEyeConstant::REASON_WORLDBOSS);
    } else {
        showNotice(*this, formatText(Text::ClearCooldown, kCooldownPrice), [this] { clearCooldown(); });
    }
}

void worldBoss::clearCooldown() {
    requestQuietly(ServerMessageSender::sendWorldBossDeleColdTime)
        .apply<KavInteger>(
            [](auto& paid) { spend(Coin::Yuanbao, paid.getValue(), DataEyeConstant::REASON_WORLDBOSS_GUWU); })
        .then([this] { restartCountdown(*challengeCountdown_, 0); });
}

}  // namespace tarno
