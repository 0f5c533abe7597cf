// What follows a battle: the server's verdict, the tutorial's rescue, the result dialogs and the way back.

#include "LoadingScene.h"
#include "activity/campaign/Missions.h"
#include "activity/campaign/RaidScene.h"
#include "analytics/DataEyeHelper.h"
#include "fight/BattlefieldHand.h"
#include "fight/FightScene.h"
#include "fight/result/FailDialog.h"
#include "fight/result/VictoryDialog.h"
#include "fight/rules/ScriptedFights.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"
#include "message/FightMessages.h"
#include "user/UserInfoCache.h"

namespace tarno {
namespace {

namespace GuideStep {
// These ids are matched in isGuideCanStart(), onGuideStart() and onGuideFinish(); other steps are
// left to the base class.
enum : int { CastSkill = 115, Rescue = 172 };
}

/// The tutorial follows this mission's battle with a scripted one, which counts as a perfect win.
constexpr int kRescueMission = 26;
/// A step that follows a skipped one starts a few frames after the window has reported itself.
constexpr float kRescueGraceSeconds = 0.3f;
constexpr int kClosingPage = 5;
constexpr int kResultZ = 10;
/// A chapter's missions share the tens of their ids.
constexpr int kChapterStride = 10;

UserInfoCache& progress() {
    return *UserInfoCache::getInstance();
}

}  // namespace

void FightScene::onFightEnd() {
    // The result is built from the fighters on the battlefield, so it is taken before the
    // clean-up.
    takeResult();
    cleanUpBattle();
    // A battle fought by hand and the rescue are reported to the server first; any other replay
    // goes straight to what follows.
    handBattle() || guideReplay_ ? sendResult() : doSkipAfterFightEnd();
}

void FightScene::takeResult() {
    const RefVector<FightHero> fighters = getBattlefield()->getAllHeros();
    if (guideReplay_) {
        // The heroes of the first battle, not the script's, get the experience.
        victory_ = true;
        // result_ is already there: a rescue can only begin after the first battle's result has
        // been taken and accepted.
        result_->setStarNum(FightJieSuanBean::kMostStars);
    } else if (const BattlefieldHand* battle = handBattle()) {
        const ServerVerifyInfo& verdict = *battle->getServerVerifyInfo();
        victory_ = verdict.getIsVictory();
        result_ = FightJieSuanBean::create(static_cast<int>(verdict.getFightPingStar()), nullptr, fighters);
    } else {
        victory_ = report_->getIsVictory();
        result_ = FightJieSuanBean::create(*report_, fighters);
    }
}

void FightScene::sendResult() {
    send(ServerMessageSender::sendHandFightVerify, victory_, result_->getStarNum(), number_)
        .then<AutoFightEndReceiveInfo>([this](auto& reply) {
            // The drops go into the set-up as well as the result that the dialogs show.
            setup_->setDropInfo(reply.getDropInfo());
            result_->setDropInfo(reply.getDropInfo());
            onResultAccepted();
        })
        .otherwise([this] { leaveAfterToast(); });
}

void FightScene::onResultAccepted() {
    // The flag must be set before the guide is asked, because isGuideCanStart() answers for the
    // rescue step with it. A finished rescue does not offer another.
    rescueOffered_ = !guideReplay_ && number_ == kRescueMission && GuideHelper::getInstance()->isGuiding();
    if (!rescueOffered_) return doSkipAfterFightEnd();
    // The step cancels this when it starts.
    scheduleOnce("noRescue", kRescueGraceSeconds, [this] {
        // Once the wait is over, a late rescue step is turned down, so the dialogs and the rescue
        // cannot both begin.
        rescueOffered_ = false;
        doSkipAfterFightEnd();
    });
    // This comes last, so that a step starting during the call finds both the flag and the timer
    // it has to cancel.
    offerGuide();
}

bool FightScene::isGuideCanStart(Guide* step) {
    if (step->getGuideId() == GuideStep::Rescue) return rescueOffered_;
    if (step->getGuideId() != GuideStep::CastSkill) return BattleScene::isGuideCanStart(step);
    // The casting step needs a running hand battle in which some living hero of the player has
    // full rage.
    if (!handBattle() || handBattle()->isFinish()) return false;
    const RefVector<FightHero> heroes = handBattle()->getAllHeroByTeam(Team::Player);
    return std::any_of(heroes.begin(), heroes.end(), [](const auto& hero) {
        return !hero->isDeath() && hero->getLuQiZhi() >= hero->getTotalLuQiZhi();
    });
}

void FightScene::onGuideStart(Guide* step) {
    BattleScene::onGuideStart(step);
    // The battle stands still while the player is shown how to cast; onGuideFinish() sets it going
    // again.
    if (step->getGuideId() == GuideStep::CastSkill) getBattlefield()->pauseBattle();
    if (step->getGuideId() == GuideStep::Rescue) unschedule("noRescue");
}

void FightScene::onGuideFinish(Guide* step) {
    BattleScene::onGuideFinish(step);
    if (step->getGuideId() == GuideStep::CastSkill) getBattlefield()->resumeBattle();
    if (step->getGuideId() == GuideStep::Rescue) beginGuideReplay();
}

void FightScene::beginGuideReplay() {
    rescueOffered_ = false;
    // With report_ set, initBattleData() stages a replay although setup_ is still held.
    report_ = reportOf(ScriptedFight::Rescue);
    // Without the script, the first battle's own result is shown.
    if (!report_) return doSkipAfterFightEnd();
    guideReplay_ = true;
    initBattleData();
    scheduleStart();
}

void FightScene::doSkipAfterFightEnd() {
    kind_ == FightKind::Campaign ? testShowFightAftDialogue() : goBack();
}

void FightScene::goBack() {
    // After a battle fought by hand report_ is null, which counts here as not won.
    const bool won = report_ && report_->getIsVictory();
    LoadingScene::Outcome outcome = report_;
    switch (kind_) {
        case FightKind::Campaign: return goTo(RaidScene::scene(mission().getBigMapId()));
        case FightKind::Prologue:
            showPrintDes(kClosingPage);
            // The search starts from the scene, since beginPrologue() moved the button out of the
            // layout. The scene itself is left later, when the closing page ends.
            return widgetIn(*this, "skipButton").setShown(false);
        case FightKind::Arena: outcome = won; break;
        case FightKind::Escort:
            // An escort passes on the experience gained, or 0 when it was lost or brought no
            // drops.
            outcome = won && report_->getDropInfo() ? report_->getDropInfo()->getExp() : 0;
            break;
        default: break;
    }
    goTo(LoadingScene::sceneFromFightScene(kind_, std::move(outcome), LoadingView::ProgressBar));
}

bool FightScene::isFirstWin() const {
    // Kept stars are below 0 for a mission never played and 0 after a defeat, so both still count
    // as not yet won.
    return progress().getGuanKaStar(number_) <= 0 && result_->getStarNum() > 0;
}

void FightScene::testShowFightAftDialogue() {
    // A win after a retry goes to the dialog without the story.
    const bool tellsStory = !replayAfterDefeat_ && isFirstWin();
    playDialogue(ConfigUtils::splitNumList(tellsStory ? mission().getFightAftDialogues() : "", ";"),
                 [this] { showRaidPopJieSuanDialog(); });
}

void FightScene::showRaidPopJieSuanDialog() {
    setShown("luQiPanel", false);
    setShown("topPanel", false);
    if (victory_) {
        auto* dialog = add(VictoryDialog::create(result_.get()), {}, kResultZ);
        return dialog->setOkCallback([this] { dialogCallback(false); });
    }
    auto* dialog = add(FailDialog::create(result_.get()), {}, kResultZ);
    dialog->setOkCallback([this] { failDialogCallback(); });
    dialog->setCancelCallback([this] { fightAgain(); });
    DataEyeHelper::getInstance()->onEventOfDCEvent(DataEyeConstant::EVENT_GUANQIA_FAIL, mission().getName());
}

void FightScene::leaveForHub() {
    // Leaving with a win on show takes the path of the OK button, so the stars are kept before the
    // scene closes.
    result_&& victory_ ? dialogCallback(true) : BattleScene::leaveForHub();
}

std::optional<std::pair<int, int>> FightScene::starsOnShow() const {
    if (kind_ != FightKind::Campaign || !victory_ || !result_ || starsKept_) return std::nullopt;
    return std::pair(number_, result_->getStarNum());
}

void FightScene::dialogCallback(bool toHub) {
    const MissionConfig& won = mission();
    // This must be read before the next line stores the stars, as isFirstWin() compares against
    // the stored ones.
    const bool firstWin = isFirstWin();
    progress().setKaiQiGuanStar(number_, result_->getStarNum());
    starsKept_ = true;
    // The base class is named on purpose: this scene's own leaveForHub() would call back into this
    // method.
    if (toHub || (won.getMissionSkipFlag() && firstWin && won.getIsVictiorySkip()))
        return BattleScene::leaveForHub();

    progress().setisNewVictory(firstWin);
    // Whole division compares the tens: mission 26 opening 27 gives 2 and 2, the same chapter,
    // while opening 31 gives 3 and ends it.
    const bool endsChapter = won.getOpenMission() / kChapterStride != number_ / kChapterStride;
    if (!endsChapter || !firstWin || won.getSpecial()) return goBack();
    goTo(RaidScene::scene(won.getBigMapId() + Missions::kEliteMapOffset, true));
}

void FightScene::failDialogCallback() {
    // This too is read before the store is written, because the 0 stored next marks the mission as
    // played.
    const bool neverPlayed = progress().getGuanKaStar(number_) < 0;
    progress().setKaiQiGuanStar(number_, 0);
    // The skip flag works the other way round from a win: here the hub follows when
    // getIsVictiorySkip() is false.
    const bool toHub = mission().getMissionSkipFlag() && neverPlayed && !mission().getIsVictiorySkip();
    toHub ? BattleScene::leaveForHub() : goBack();
}

void FightScene::fightAgain() {
    replayAfterDefeat_ = true;
    setShown("topPanel", true);
    // This also shows the rage row again, through refreshBattleView(), while the top panel had to
    // be restored by hand.
    initBattleData();
    scheduleStart();
}

}  // namespace tarno
