/*
 * Runs the lobby from the server's replies. Entering asks for the boss's state, and showState sets
 * the cheer counters and the open flag; only for an open event does it go on to the ranking, asked
 * for again at intervals, and the two countdowns. Cheers and challenges both pass checkOpen first,
 * then depend on the counters and on canChallenge, which the cool-down's ticks keep up to date.
 * The boss's animation runs apart from all this, driven by its own frame events.
 */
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

// The numbers that the animation's frame events carry at the head of their names.
enum BossEvent { kAttackLanded = 2, kBreathed = 10 };

int healthPercent(const worldBossInitBean& state) {
    // A closed event shows a full bar, and so does a boss without a positive total, which also
    // keeps the division below from dividing by zero.
    if (!state.getisStart() || state.getBossHp() <= 0) return kFullBar;
    // Widened before multiplying: 30,000,000 health times 100 is 3,000,000,000, too much for 32
    // bits. With a total of 40,000,000 the bar stands at 75; fractions are dropped.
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
    // Counter and balance are read at the tap, not when the button is set up, so cheer gets
    // current values.
    onTap("jinbiguwu_btn", [this] {
        cheer({Coin::Gold, kGoldCheerPrice, Text::NotEnoughGold}, goldCheersLeft, player().getGold());
    });
    onTap("yuanbaoguwu_btn", [this] {
        cheer({Coin::Yuanbao, kYuanbaoCheerPrice, Text::TooLittleYuanbao}, yuanbaoCheersLeft,
              player().getYuanbao());
    });
    onTap("tianzhan_btn", [this] { challenge(); });
    setText("jinbiguwu_btn/priceLabel", kGoldCheerPrice);
    setText("yuanbaoguwu_btn/priceLabel", kYuanbaoCheerPrice);
    followCurrencies(*this, "goldLabel", "yuanbaoLabel");
    bossAnimation = widget("bossImg").add(Armature::create("9"));
    bossAnimation->setOnFrameEvent([this](const std::string& name) { onBossEvent(name); });
    idleBoss();
    setGuideWindow(GuideWindow::WorldBoss);
}

void worldBoss::onEnter() {
    TopLayer::onEnter();
    send(ServerMessageSender::sendWorldBossInit).then<worldBossInitBean>([this](auto& state) {
        showState(state);
    });
}

// Half of a loop: the attack scheduled here ends in the kAttackLanded event, which calls this
// method again.
void worldBoss::idleBoss() {
    bossAnimation->play("loading");
    scheduleOnce("attack", kIdleSeconds, [this] { bossAnimation->play("ATK2"); });
}

void worldBoss::onBossEvent(const std::string& name) {
    static int breaths = 0;
    const int event = leadingInt(name);
    if (event == kAttackLanded) idleBoss();
    if (event != kBreathed) return;
    // From 0, three breaths bring the count to 3 and the fourth attacks. The count then leaves
    // this call at 1, so later attacks come on every third breath. Being static, it carries on
    // when the lobby is opened anew.
    if (breaths == kBreathsBetweenAttacks) {
        breaths = 0;
        bossAnimation->play("ATK2");
    }
    ++breaths;
}

void worldBoss::showState(const worldBossInitBean& state) {
    isOpen = state.getisStart() != 0;
    goldCheersLeft = kCheersPerDay - state.getJinbiGuwuCishu();
    yuanbaoCheersLeft = kCheersPerDay - state.getyuanbaoGuwuCishu();
    widget<LoadingBar>("bossBlodBar").setPercent(healthPercent(state));
    showBonus();
    showOpen(isOpen);
    // Leaving here keeps both countdowns null and the ranking unasked.
    if (!isOpen) return setUsable(widget("lingqujiangli_btn"), false);
    askForRanking();
    schedule("ranking", kRankingSeconds, [this](float) { askForRanking(); });
    startOrReset(challengeCountdown, state.getColdTime(), [this](int seconds) { showCooldown(seconds); });
    startOrReset(eventCountdown, state.getLastTime(), [this](int seconds) { showTimeLeft(seconds); });
}

// Takes the pointer by reference so that the first call can store the new countdown in the member.
// Later calls only restart it and drop their tick, so the first tick must serve for good.
void worldBoss::startOrReset(jishiqi*& countdown, int seconds, std::function<void(int)> tick) {
    if (countdown) return restartCountdown(*countdown, seconds);
    countdown = addCountdown(*this, seconds, [tick = std::move(tick)](int left, auto) { tick(left); });
}

void worldBoss::showOpen(bool open) {
    setShown("tag_weikaiqi", !open);
    setShown("tag_daijishi", open);
    setShown("daojishiLabel", open);
}

void worldBoss::showCooldown(int seconds) {
    canChallenge = seconds == 0;
    setText("coldtimeLabel", countdownText(seconds));
    setShown("coldtimeLabel", !canChallenge);
    setShown("tag_tianzhao", canChallenge);
}

void worldBoss::showTimeLeft(int seconds) {
    setText("daojishiLabel", countdownText(seconds));
    showOpen(seconds > 0);
}

void worldBoss::showBonus() {
    // The counters hold what is left, while the bonus is worked out from the cheers already used.
    setText("zhanli_Label", formatText("%d%%", cheerBonus(kCheersPerDay - goldCheersLeft,
                                                          kCheersPerDay - yuanbaoCheersLeft)));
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
        // The layout decides how many places are shown; attackers beyond its last name label are
        // passed over.
        if (!name) break;
        showText(*name, attacker->getNick());
        showText(board, formatText("shanghai_%d", place), attacker->getPlayerHurt());
    }
}

bool worldBoss::checkOpen() const {
    if (!isOpen) toastPicture("boosWorld/tag_weikaiqi.png");
    return isOpen;
}

void worldBoss::cheer(const Cheer& kind, int cheersLeft, int balance) {
    if (!checkOpen()) return;
    if (cheersLeft <= 0) {
        toast(Text::NoCheersLeft);
    } else if (balance <= kind.price) {
        showNotice(*this, textOf(kind.shortage));
    } else {
        // The request tells the coins apart by number: 1 for yuanbao, 0 for gold. The price is
        // taken off only once the reply is in, and the kind is captured by copy because the tap's
        // temporary is gone by then.
        requestQuietly(ServerMessageSender::sendWorldBossGuWu, int{kind.coin == Coin::Yuanbao})
            .apply([kind] { spend(kind.coin, kind.price, DataEyeConstant::REASON_WORLDBOSS_GUWU); })
            .then<worldBossGuWuInfo>([this](auto& used) { showCheered(used); });
    }
}

void worldBoss::showCheered(const worldBossGuWuInfo& used) {
    // The coin is inferred from the reply: if 5 yuanbao cheers were left and it leaves 4, yuanbao
    // paid; if the number is unchanged, gold did. The comparison therefore has to come before the
    // counters are updated.
    const int yuanbaoLeft = kCheersPerDay - used.getyuanbaoGuwuCishu();
    toast(
        formatText(Text::CheerBonus, yuanbaoLeft < yuanbaoCheersLeft ? kYuanbaoCheerBonus : kGoldCheerBonus));
    // The smaller value wins, so a reply can lower a counter but not raise it.
    goldCheersLeft = std::min(goldCheersLeft, kCheersPerDay - used.getJinbiGuwuCishu());
    yuanbaoCheersLeft = std::min(yuanbaoCheersLeft, yuanbaoLeft);
    showBonus();
}

void worldBoss::challenge() {
    if (!checkOpen()) return;
    if (canChallenge) {
        replayFight(requestQuietly(ServerMessageSender::sendWorldBossFight), FightKind::WorldBoss, 0,
                    DataEyeConstant::REASON_WORLDBOSS);
    } else {
        showNotice(*this, formatText(Text::ClearCooldown, kCooldownPrice), [this] { clearCooldown(); });
    }
}

void worldBoss::clearCooldown() {
    // Offered only while canChallenge is false, which only a tick of the cool-down can make it, so
    // the countdown exists by now. The amount spent is the one the reply names, and restarting at
    // 0 is meant to open the challenge through showCooldown.
    requestQuietly(ServerMessageSender::sendWorldBossDeleColdTime)
        .apply<KavInteger>(
            [](auto& paid) { spend(Coin::Yuanbao, paid.getValue(), DataEyeConstant::REASON_WORLDBOSS_GUWU); })
        .then([this] { restartCountdown(*challengeCountdown, 0); });
}

}  // namespace tarno
