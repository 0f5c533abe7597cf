/*
 * Runs the chest lottery with its three chests. On entering, the server's waiting times start a
 * countdown per chest, and these decide whether a tap draws at once or first asks for the price. A
 * draw credits its result, then plays the opening animation, and reveal shows the hero or item
 * kept in choujiangInfo until confirm takes it away. The flag inputEnabled shuts the chests from
 * the tap until the prize is revealed, the question is answered or the server refuses.
 */
#include "activity/lottery/choujiangDlg.h"

#include <chrono>

#include "MainLogic.h"
#include "engine/anim/Armature.h"
#include "kit/Countdown.h"
#include "kit/Screen.h"
#include "message/ServerMessageUtils.h"

namespace tarno {

// Describes one chest, so that the dialog's methods need no code per chest beyond the copper
// exceptions. coldTime names the MainLogic field that mirrors this chest's wait. event holds the
// address of the event name, which is read only when a draw is reported.
struct choujiangDlg::Chest {
    int kind;
    const char* button;
    const char* timeLabel;
    const char* freeLabel;
    const char* movement;
    int price;
    int secondsBetweenFreeDraws;
    int MainLogic::*coldTime;
    const char* const* event;

    bool isCopper() const { return kind == chouJiangInfo::kBronze; }
    // Numbers the chests from 0 and relies on the kinds being consecutive, starting with bronze.
    size_t index() const { return kind - chouJiangInfo::kBronze; }
};

namespace {

// The last two numbers are the price and the seconds between free draws: 600 is ten minutes, 86400
// one day and 172800 two days.
const choujiangDlg::Chest kChests[] = {
    {chouJiangInfo::kBronze, "chouquTong_btn", "mianfeiTime_tong", "kemianfei_tong", "tong", 10, 600,
     &MainLogic::copperColdTime, &DataEyeConstant::EVENT_BAOXIANG_TONG},
    {chouJiangInfo::kSilver, "chouquBai_btn", "mianfeiTime_yin", "kemianfei_yin", "yin", 100, 86400,
     &MainLogic::silverColdTime, &DataEyeConstant::EVENT_BAOXIANG_YIN},
    {chouJiangInfo::kGold, "chouquJin_btn", "mianfeiTime_jin", "kemianfei_jin", "jin", 300, 172800,
     &MainLogic::goldColdTime, &DataEyeConstant::EVENT_BAOXIANG_JIN},
};

constexpr const char* kOpeningFile = "choujiang/kai/kai.ExportJson";
constexpr int kOpeningTag = 111;
constexpr int kOpeningZ = 11;
constexpr Vec2 kOpeningPlace{450, 270};
constexpr float kGlowDegreesASecond = 200;

bool isDuplicateHero(const chouJiangInfo& result) {
    return result.getHeroOrItem() == chouJiangInfo::kHero && result.getResult() != 0;
}

// Everything is credited at once, so that nothing is lost by leaving during the animation.
void credit(chouJiangInfo& result) {
    spend(Coin::Yuanbao, result.getCost(), DataEyeConstant::REASON_CHOUJIANG);
    // Tested first, so that a duplicate is paid out in prestige coins and souls even if the reply
    // also carries the hero.
    if (isDuplicateHero(result)) {
        userManager().shengWangBiChange(result.getResult());
        creditItems(result.getHunPoArr(), DataEyeConstant::REASON_ONLINEREWARD);
    } else if (result.getHeroInfo()) {
        userManager().addHero(result.getHeroInfo());
    } else {
        creditItems({result.getItem()});
    }
}

}  // namespace

void choujiangDlg::initView() {
    ArmatureCache::instance().load(kOpeningFile);
    loadLayout("choujiang.csb");
    // The handlers keep a reference to the chest, which works because kChests is static. Copying
    // the chest in the loop would leave them dangling.
    for (const Chest& chest : kChests) onTap(chest.button, [this, &chest] { choose(chest); });
    onTap("back_btn", [this] { removeMe(); });
    onTap("confirm_btn", [this] { confirm(); });
    widget("getHeroPanel").setEnabled(false);
    for (const char* glow : {"guang_3", "guang_isHero", "guang_isItem"})
        spinForever(widget(glow), 1, kGlowDegreesASecond);
    followCurrencies(*this, {}, "yuanbaoLabel");
    setGuideWindow(GuideWindow::Lottery);
}

void choujiangDlg::onEnter() {
    BaseLayer::onEnter();
    requestQuietly(ServerMessageSender::sendgetChouJiangCodeTime)
        .then<choujiangColdInfo>([this](auto& times) { initTimes(times); });
}

void choujiangDlg::onExit() {
    BaseLayer::onExit();
    ArmatureCache::instance().remove(kOpeningFile);
}

void choujiangDlg::initTimes(const choujiangColdInfo& times) {
    freeDraws = times.getMianfeicishu();
    showFreeDraws();
    if (freeDraws <= 0) MainLogic::GetInstance()->RemoveXunbaoImgRed();
    // Must be in the order bronze, silver, gold, as index() picks from it.
    const int waits[] = {times.getTongCodeTime(), times.getYinCodeTime(), times.getJinCodeTime()};
    for (const Chest& chest : kChests) {
        const int wait = waits[chest.index()];
        readyOf(chest) = wait <= 0;
        countdownOf(chest) =
            addCountdown(*this, wait, [this, &chest](int seconds, auto) { showWait(chest, seconds); });
    }
}

jishiqi*& choujiangDlg::countdownOf(const Chest& chest) {
    switch (chest.kind) {
        case chouJiangInfo::kBronze: return copperCountdown;
        case chouJiangInfo::kSilver: return silverCountdown;
        default: return goldCountdown;
    }
}

bool& choujiangDlg::readyOf(const Chest& chest) {
    switch (chest.kind) {
        case chouJiangInfo::kBronze: return copperReady;
        case chouJiangInfo::kSilver: return silverReady;
        default: return goldReady;
    }
}

void choujiangDlg::showFreeDraws() {
    widget("hasMianfei").setVisible(freeDraws > 0);
    widget("noMianfei").setVisible(freeDraws <= 0);
    setText("mianfeiCishu_Label", formatText("%d/5", freeDraws));
    MainLogic::GetInstance()->freeDrawCount = freeDraws;
}

void choujiangDlg::showWait(const Chest& chest, int seconds) {
    const std::chrono::hh_mm_ss left{std::chrono::seconds(seconds)};
    const auto minutes = left.minutes().count();
    // Copper shows minutes and seconds only, so 600 s reads 10:00. The others include hours, which
    // do not wrap at a day: 172800 s reads 48:00:00.
    setText(chest.timeLabel, chest.isCopper() ? formatText("%02d:%02d", minutes, left.seconds().count())
                                              : formatText("%02d:%02d:%02d", left.hours().count(), minutes,
                                                           left.seconds().count()));
    widget(chest.timeLabel).setVisible(seconds > 0);
    widget(chest.freeLabel).setVisible(seconds == 0);
    // The countdown itself makes the chest free when it reaches 0, without asking the server
    // again.
    readyOf(chest) = seconds == 0;
    if (seconds > 0) MainLogic::GetInstance()->RemoveXunbaoImgRed();
}

bool choujiangDlg::isFree(const Chest& chest) {
    // Copper needs both an elapsed wait and a free draw left for the day; the other chests need
    // just the wait.
    return readyOf(chest) && (!chest.isCopper() || freeDraws > 0);
}

void choujiangDlg::choose(const Chest& chest) {
    if (!inputEnabled || isLoading()) return;
    inputEnabled = false;
    if (isFree(chest)) {
        drawFrom(chest);
    } else {
        OperaHintDialog* notice =
            showNotice(*this, formatText(Text::ConfirmDraw, chest.price), [this, &chest] {
                inputEnabled = true;
                drawFrom(chest);
            });
        // Cancelling has to open the chests again, since no draw follows that would do it.
        notice->setCancelCallback([this] { inputEnabled = true; });
    }
    // Also when the draw is not free, or the tutorial's pointer would never let go.
    if (chest.isCopper()) notifyGuide();
}

void choujiangDlg::drawFrom(const Chest& chest) {
    requestQuietly(ServerMessageSender::sendChouJiang, chest.kind)
        .apply<chouJiangInfo>(credit)
        .then<chouJiangInfo>([this, &chest](auto& result) { open(chest, result); });
}

void choujiangDlg::open(const Chest& chest, chouJiangInfo& result) {
    choujiangInfo = &result;
    // A cost of 0 marks a free draw, and only that restarts the wait. The countdown is null if the
    // waiting times have not arrived.
    if (result.getCost() == 0 && countdownOf(chest)) {
        if (chest.isCopper()) {
            // With 3 free draws left, 2 remain and the copper wait starts again at 600 s. With 1
            // left, 0 remain and the countdown is not restarted.
            freeDraws = std::max(0, freeDraws - 1);
            showFreeDraws();
        }
        // The day's last free copper draw leaves nothing to wait for.
        if (!chest.isCopper() || freeDraws > 0) {
            restartCountdown(*countdownOf(chest), chest.secondsBetweenFreeDraws);
            MainLogic::GetInstance()->*chest.coldTime = chest.secondsBetweenFreeDraws;
        }
    }
    Widget& panel = widget("getHeroPanel");
    panel.setEnabled(true);
    widget("show").setEnabled(false);
    // Clears away an earlier opening, so that just one is on the panel.
    panel.removeChildByTag(kOpeningTag);
    Armature* opening = panel.add(Armature::create("kai"), kOpeningPlace, kOpeningZ);
    opening->setTag(kOpeningTag);
    // Serves both the frame event and the end of the movement, and whichever comes first reveals
    // the prize. The test on "show", which was disabled above, makes later calls do nothing,
    // including those from the "xx" movement started here.
    const auto opened = [this, opening](const std::string&) {
        if (widget("show").isEnabled()) return;
        opening->play("xx");
        reveal();
    };
    opening->setOnFrameEvent(opened);
    opening->setOnComplete(opened);
    opening->play(chest.movement);
    reportEvent(*chest.event);
}

void choujiangDlg::reveal() {
    const HeroInfo* hero = choujiangInfo->getHeroInfo();
    const Item* item = choujiangInfo->getItem();
    // Chests may be tapped again from here on, as the result is on show.
    inputEnabled = true;
    widget("show").setEnabled(true);
    widget("isHero").setEnabled(hero != nullptr);
    widget("isItem").setEnabled(item != nullptr);
    if (hero) showHero(*hero);
    if (item) showPrize(*item);
}

void choujiangDlg::showHero(const HeroInfo& hero) {
    setImage("heroImg", figureOf(hero.getHeroInfoConfig()));
    showText(*this, "heroNameLabel", hero.getName(), ConfigUtils::getHeroColor(&hero));
}

void choujiangDlg::showPrize(const Item& item) {
    showReward(*this, {.frame = "itemBg", .icon = "itemImg"}, item.getId());
    // Equipment is shown as a single piece whatever amountOf would say.
    const int count = ConfigUtils::isEquipItem(item.getId()) ? 1 : ServerMessageUtils::amountOf(&item);
    setText("hItemNameLabel", formatText("%sX%d", lookOfReward(item.getId()).name, count));
}

void choujiangDlg::confirm() {
    widget("getHeroPanel").setEnabled(false);
    widget("getHeroPanel").removeChildByTag(kOpeningTag);
    // Taking the result out of the member means that a second tap finds null and does not open the
    // souls dialog again. Everything was credited when the reply came, so this only informs the
    // player, and of the first kind of souls alone.
    const RefPtr<chouJiangInfo> result = std::exchange(choujiangInfo, nullptr);
    if (!result || !isDuplicateHero(*result) || result->getHunPoArr().empty()) return;
    const Item* souls = result->getHunPoArr().front();
    addChild(choujiangHunPoDlg::create(formatText(Text::DuplicateHero, 0), souls->getId(),
                                       ServerMessageUtils::amountOf(souls)));
}

void choujiangDlg::onRefusal(const ResponseResult& result) {
    BaseLayer::onRefusal(result);
    // A free draw that failed has no prize to show, and would otherwise leave the chests shut for good.
    inputEnabled = true;
}

void choujiangHunPoDlg::initView() {
    loadLayout("chouquhunpo.csb");
    setText("contentLabel", text_);
    // The picture depends on the quality of the souls, not on which hero they belong to.
    setImage("hunpoImg", FileUtils::generateHunPoImgPath(lookOfReward(soulId_).quality));
    // The label's text from the layout is itself the format, so this can be filled in once per
    // loaded layout.
    setText("hunpoNumLabel", formatText(widget("hunpoNumLabel").getText(), count_));
    for (const char* button : {"okButton", "closeButton"}) onTap(button, [this] { removeMe(); });
    playPanelSounds();
    popIn();
}

}  // namespace tarno
