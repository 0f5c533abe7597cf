// The escort screen's panel on which a grade is drawn and the escort sets out.

#include "activity/escort/xiTianQuJing.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"
#include "message/EscortMessages.h"
#include "util/TimeUtils.h"

namespace tarno {
namespace {

using namespace EscortRules;

constexpr const char* kRoulette = "roulette";
/// The roulette's counter falls by one a step, from this.
constexpr int kFirstCounter = 65;
/// The light goes round six times before it runs on to the grade drawn: the step that finds the counter at
/// this less the grade is the last.
constexpr int kLastCounter = kFirstCounter - 6 * kGrades + 1;
// The info panel's x for the first grade and the shift for each further one. After truncation,
// grades 1, 2 and 3 give 140, 226 and 313.
constexpr float kFirstInfoX = 140, kInfoStepX = 86.5f;

/// The pause after the step that found the counter at this; it grows from 0.076 s to 0.179 s.
float rouletteDelay(int rouletteCounter) {
    const float slowness = 45.0f / rouletteCounter;
    return static_cast<float>(slowness / (10 - 1.3 * slowness));
}

std::string gradePicture(int grade) {
    return formatText("npcs/%d", grade);
}

}  // namespace

void xiTianQuJing::wireChoice() {
    onTap("start_btn", [this] { chooseGrade(); });
    onTap("shuaxin_btn", [this] { refresh(); });
    onTap("zhaohuan_btn", [this] { offerRefresh(Text::ConfirmSummon, kSummonPrice, true); });
    onTap("startYunbao_btn", [this] { setOut(); });
    onTap("npcInfoClose_btn", [this] { widget("npcInfoPanel").setEnabled(false); });
    onTap("selectNpcPanelClose_btn", [this] { changeToMainLayer(); });
    // The grade is captured by value, because the loop variable is gone by the time a picture is
    // tapped.
    for (int grade = 1; grade <= kGrades; ++grade)
        onTap(gradePicture(grade), [this, grade] { showGradeInfo(grade); });
}

bool xiTianQuJing::checkEscortsLeft() const {
    if (restQuJingNum_ <= 0) toast(Text::NoEscortsLeft);
    return restQuJingNum_ > 0;
}

// The panel opens only once the server has told the last grade, so showGrade has a grade to light
// from the start.
void xiTianQuJing::chooseGrade() {
    if (!checkEscortsLeft()) return;
    notifyGuide();
    requestQuietly(ServerMessageSender::sendQuJingSelectNpcInit)
        .then<QuJIngSelectPanelInit>([this](auto& choice) {
            targetGrade = choice.getLastId();
            changeToSelectNpcLayer();
        });
}

void xiTianQuJing::changeToSelectNpcLayer() {
    closePlayerInfo();
    widget("selectNpcPanel").setEnabled(true);
    showGrade(targetGrade);
    GuideHelper::getInstance()->notifyWaitEnd();
}

void xiTianQuJing::showGrade(int grade) {
    for (int each = 1; each <= kGrades; ++each)
        widgetIn(widget(gradePicture(each)), "guang").setVisible(each == grade);
    // A grade missing from the table changes the lights but leaves the pay and time labels as they
    // were.
    const xiTianQuJingConfig* config = tables().getQujingDictionary().get(grade);
    if (!config) return;
    // Pay is the grade's coefficient times the role's level: 50 at level 20 gives 1000. Widening
    // the coefficient first makes the product 64-bit.
    setText("jiangliLabel_1", int64_t{config->getMoneyCoe()} * role().level);
    setText("jiangliLabel_2", int64_t{config->getswCoe()} * role().level);
    setText("qujingshjianLabel", formatText(Text::EscortMinutes, config->getTime()));
}

void xiTianQuJing::showGradeInfo(int grade) {
    for (int each = 1; each <= kGrades; ++each) setShown(formatText("npcName_%d", each), each == grade);
    Widget& panel = widget("npcInfoPanel");
    panel.setPositionX(std::trunc((grade - 1) * kInfoStepX + kFirstInfoX));
    panel.setEnabled(true);
}

void xiTianQuJing::setRefreshesUsed(int used) {
    // The member may go below zero and is passed on like that to refreshPrice; just the label
    // stops at 0.
    m_mianfeiNum = kFreeRefreshes - used;
    setText("mianfeiNum", formatText(Text::FreeRefreshes, std::max(m_mianfeiNum, 0)));
}

void xiTianQuJing::refresh() {
    // A running roulette blocks this button, so the player sees the outcome of one draw before
    // asking for the next.
    if (escorting || isLoading() || !rouletteIdle()) return;
    const int price = refreshPrice(m_mianfeiNum);
    price == 0 ? sendRefresh(false) : offerRefresh(Text::ConfirmEscortRefresh, price, false);
}

void xiTianQuJing::offerRefresh(Text question, int price, bool summons) {
    askToConfirm(*this, formatText(question, price), [this, price, summons] {
        // The balance is checked on confirming, not on asking, so it is the one the player has at
        // that moment.
        if (player().getYuanbao() >= price) return sendRefresh(summons);
        toast(Text::TooLittleYuanbao);
    });
}

void xiTianQuJing::sendRefresh(bool summons) {
    requestQuietly(ServerMessageSender::sendQuJingRefresh, int{summons})
        .apply<QuJingRefreshInfo>([](auto& draw) {
            // The amount spent is the one in the reply, not the price quoted in the question.
            spend(Coin::Yuanbao, draw.getYuanbaoNum(), DataEyeConstant::REASON_SHOP_REFRESH);
        })
        .then<QuJingRefreshInfo>([this, summons](auto& draw) {
            m_refreshInfo = &draw;
            // Clamped so that the grade shown is one the panel has a picture for.
            targetGrade = std::clamp(draw.getNewId(), 1, kGrades);
            setRefreshesUsed(draw.getHasShuaXinNum());
            // A summon does not wait for the roulette to be idle. Without this, a pending step
            // would move the light away from the summoned grade.
            unschedule(kRoulette);
            summons ? showGrade(targetGrade) : updatePosition(0);
        });
}

bool xiTianQuJing::rouletteIdle() const {
    return !isScheduled(kRoulette);
}

void xiTianQuJing::updatePosition(int step) {
    // Every roulette starts from the first step, so none inherits the position of one cut short.
    const int rouletteIndex = step % kGrades + 1;
    const int rouletteCounter = kFirstCounter - step;
    showGrade(rouletteIndex);
    // Stops on the drawn grade, whatever kGrades is. For grade 3 the last step is 6 * kGrades + 2,
    // whose remainder 2 gives index 3. The light is set before the test, so the last step is shown
    // too.
    if (rouletteCounter <= kLastCounter - targetGrade) return;
    scheduleOnce(kRoulette, rouletteDelay(rouletteCounter), [this, step] { updatePosition(step + 1); });
}

void xiTianQuJing::setOut() {
    if (escorting || !checkEscortsLeft()) return;
    notifyGuide();
    requestQuietly(ServerMessageSender::sendQuJingStart).then<qujingStartInfo>([this](auto& start) {
        showSetOut(start);
    });
}

void xiTianQuJing::showSetOut(const qujingStartInfo& start) {
    escorting = true;
    restQuJingNum_ = kEscortsPerDay - start.getHasQujingNum();
    if (const xiTianQuJingConfig* grade = tables().getQujingDictionary().get(start.getId())) {
        // The player's own row is built from local data with the full time left, so it stands at
        // the start of the road at once. The askForRoad below replaces it with the server's list,
        // as initPlayers clears the rows first.
        QuJingPlayer* own = QuJingPlayer::create();
        own->setIsMe(true);
        own->setQujingId(start.getId());
        own->setRestTime(grade->getTime() * TimeUtils::kSecondsPerMinute);
        own->setUserId(player().getUserId());
        own->setUserNick(role().getName());
        addTraveller(*own);
    }
    changeToMainLayer();
    askForRoad();
}

}  // namespace tarno
