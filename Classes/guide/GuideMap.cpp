/*
 * Turns table rows into steps and chains, decides whether a step may start, must wait or is to be
 * skipped, and keeps the progress in the local settings. isTriggerGuide goes from the window
 * through the earlier step, the mission and the listener to the rules for single steps, and the
 * first test that fails gives NotNow. GuideCache saves one number per chain, its last step done;
 * which steps are complete is worked out by following the chain's links up to that number.
 */
#include "guide/GuideMap.h"

#include "dialog/RolePtomoteDlg.h"
#include "engine/core/Settings.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

// Steps with a rule of their own in the code; the ids must agree with the guide table, or a rule
// would miss its step.
enum Step {
    kWelcome = 111,
    kAfterFirstTask = 116,
    kOpenFormationBar = 190,
    kOpenArenaBar = 230,
};
constexpr int kFirstMainTask = 1;
constexpr const char* kSwitchedOffKey = "GUIDE_ISEXIT_ID";

/// A step that introduces a feature once its popup has been shown.
struct Introduction {
    int guideId;
    // The lowest role level at which the step may start.
    int level;
    FunctionType feature;
    /// When the popup was shown on this window, only its look button starts the step.
    GuideWindow needsLookOn;
};

// With None in the last column the look button is never needed, because a popup that was shown
// nowhere is refused before that test.
constexpr Introduction kIntroductions[] = {
    {171, 0, FunctionType::EliteMissions, GuideWindow::CampaignMap},
    {181, 9, FunctionType::Lottery, GuideWindow::Hub},
    {kOpenFormationBar, 10, FunctionType::FormationStation, GuideWindow::Hub},
    {201, 11, FunctionType::MoneyTree, GuideWindow::Hub},
    {211, 12, FunctionType::Escort, GuideWindow::None},
    {221, 14, FunctionType::CatchDemons, GuideWindow::Hub},
    {kOpenArenaBar, 15, FunctionType::Arena, GuideWindow::Hub},
    {241, 25, FunctionType::WorldBoss, GuideWindow::Hub},
};

// Chain 3 is saved under "guide_3"; with another format, progress already saved would no longer be
// found.
std::string progressKey(int mainGuideId) {
    return formatText("guide_%d", mainGuideId);
}

int nextStepOf(int guideId) {
    const GuideConfig* row = ConfigUtils::getGuideConfig(guideId);
    // A step without a row reads as the end of its chain, so a walk along the links stops there.
    return row ? row->getNextGuideId() : 0;
}

template <class... Args>
GuideMap::Verdict notNow(const char* format, const Args&... args) {
    MyLog::d(format, args...);
    return GuideMap::Verdict::NotNow;
}

}  // namespace

// Each call gives a new object, so a tag set on one is not seen on the next, and callers compare
// steps with isEqual.
Guide* GuideMap::mapGuide(int guideId) {
    const GuideConfig* row = ConfigUtils::getGuideConfig(guideId);
    if (!row) return nullptr;
    Trigger* trigger = Trigger::create();
    trigger->setWindowId(static_cast<GuideWindow>(row->getLayerId()));
    trigger->setMustOpenGuideId(row->getMustOpenGuideId());
    trigger->setMustPassMissionId(row->getMustPassMissionId());
    Guide* step = Guide::create();
    step->setGuideId(row->getGuideId());
    step->setGuideType(row->getType());
    step->setNextGuideId(row->getNextGuideId());
    step->setMainGuideId(row->getMainGuideId());
    step->setIsNextGuideNeedWaitNotify(row->getIsNeedWaitNotify());
    step->setIsCanSkip(row->getIsCanSkip());
    step->setTrigger(trigger);
    return step;
}

MainGuide* GuideMap::mapMainGuide(int mainGuideId) {
    const MainGuideConfig* row = ConfigUtils::getMainGuideConfig(mainGuideId);
    if (!row) return nullptr;
    MainGuide* chain = MainGuide::create();
    chain->setMainGuideId(row->getMainGuideId());
    chain->setStartGuideId(row->getStartGuideId());
    chain->setIsBreak(row->getIsBreak());
    chain->setNextMainGuideId(row->getNextMainGuideId());
    chain->setIsIndependenceGuide(row->getIsIndependenceGuide());
    return chain;
}

GuideMap::Verdict GuideMap::isTriggerGuide(const AbstractWindowInfo& window, Guide& step,
                                           bool alreadyGuiding) {
    // A step must carry a trigger, as those from mapGuide do; it is read here without a test.
    const Trigger& trigger = *step.getTrigger();
    const int id = step.getGuideId();
    if (window.getWindowId() != trigger.getWindowId()) {
        return notNow("guide %d  triggle falid : currWindowId = %d but need WindowId = %d", id,
                      static_cast<int>(window.getWindowId()), static_cast<int>(trigger.getWindowId()));
    }
    const int earlier = trigger.getMustOpenGuideId();
    // alreadyGuiding waives this one condition; the tests below still apply to a step within a
    // running chain.
    if (!alreadyGuiding && earlier != 0 && !GuideCache::getInstance()->judgeIsGuideComplete(earlier)) {
        return notNow("guide %d  triggle falid : mustOpenGuideId = %d ", id, earlier);
    }
    const int mission = trigger.getMustPassMissionId();
    if (mission != 0 && !UserInfoUtils::judgeGuanKaIsComplete(mission)) {
        return notNow("guide %d  triggle falid : mustPassMissionId = %d ", id, mission);
    }
    if (OnGuideListener* listener = window.getGuideListener();
        listener && !listener->isGuideCanStart(&step)) {
        return notNow("guide %d  triggle falid : guide Layer not pass", id);
    }
    if (!judgeIsCanStartGuide(window, step)) return notNow("guide %d  triggle falid : other ", id);
    // Reached only when every condition has passed, so a step is never skipped on the wrong window
    // or too early. The row must also allow skipping.
    if (!step.getIsCanSkip() || !judgeIsNeedSkipGuide(window, step)) return Verdict::Start;
    MyLog::d("guide %d  triggle : need skip ", id);
    return Verdict::Skip;
}

bool GuideMap::judgeIsCanStartGuide(const AbstractWindowInfo&, const Guide& step) {
    if (step.getGuideId() == kWelcome) return player().getIsNewUser();
    if (step.getGuideId() == kAfterFirstTask) return UserInfoUtils::judgeMainTaskIsComplete(kFirstMainTask);
    for (const Introduction& introduction : kIntroductions) {
        if (introduction.guideId != step.getGuideId()) continue;
        const GuideWindow shownOn = newFuncTipDlg::getOpenNewFunLayerId(introduction.feature);
        // Step 181, for example, needs level 9 and the Lottery popup shown. If that was on the
        // hub, sOpenNewFun must be set too; if it was on another window, the level is enough.
        return role().level >= introduction.level && shownOn != GuideWindow::None &&
               (shownOn != introduction.needsLookOn || newFuncTipDlg::sOpenNewFun);
    }
    return true;
}

bool GuideMap::judgeIsNeedSkipGuide(const AbstractWindowInfo&, const Guide& step) {
    const bool opensBar = step.getGuideId() == kOpenFormationBar || step.getGuideId() == kOpenArenaBar;
    // Once the options are expanded, a step that has them opened has nothing left to ask.
    return opensBar && MainScene::mIsOptionsBtnExpand;
}

GuideCache* GuideCache::getInstance() {
    static GuideCache cache;
    return &cache;
}

void GuideCache::saveCompleteMainGuideId(int mainGuideId, int guideId) {
    // Overwrites whatever was saved, without comparing, so the value is the step done last and not
    // the highest id.
    Settings::instance().setInt(progressKey(mainGuideId), guideId);
}

int GuideCache::getMGCompletedChildGuideId(int mainGuideId) const {
    // A key never written reads the same as one that clear has reset.
    return Settings::instance().getInt(progressKey(mainGuideId), kNotBegun);
}

std::vector<GuideCache::Start> GuideCache::getCanCheckGuides() const {
    std::vector<Start> starts;
    for (const auto& [id, chain] : tables().getMainGuideDictionary()) {
        if (getMGCompletedChildGuideId(id) == kNotBegun) starts.push_back({id, chain->getStartGuideId()});
    }
    return starts;
}

std::vector<int> GuideCache::getCompleteMainGuides() const {
    std::vector<int> ids;
    for (const int id : tables().getMainGuideDictionary().keys()) {
        const int saved = getMGCompletedChildGuideId(id);
        // If 112 is saved and its row names 113 as next, the chain is still open; if its next is
        // 0, the chain is complete.
        if (saved != kNotBegun && nextStepOf(saved) == 0) ids.push_back(id);
    }
    return ids;
}

bool GuideCache::judgeIsGuideComplete(int guideId) const {
    for (const auto& [id, chain] : tables().getMainGuideDictionary()) {
        const int saved = getMGCompletedChildGuideId(id);
        if (saved == kNotBegun) continue;
        // Counted, so that a table whose chain runs in a ring cannot hang the game.
        size_t stepsLeft = tables().getGuideDictionary().size();
        for (int step = chain->getStartGuideId(); step != 0 && stepsLeft-- > 0; step = nextStepOf(step)) {
            // Compared before the stop below, so the saved step itself counts as done. In a chain
            // 111, 112, 113 with 112 saved, 111 and 112 give true, while the walk ends before 113.
            if (step == guideId) return true;
            if (step == saved) break;
        }
    }
    return false;
}

void GuideCache::clear() {
    // Covers the chains now in the table; the setting that switches the tutorial off is not
    // touched.
    for (const int id : tables().getMainGuideDictionary().keys()) saveCompleteMainGuideId(id, kNotBegun);
}

void GuideCache::saveIsExit(bool switchedOff) {
    // GuideHelper reads this once, when it is built, so a change saved later does not reach a
    // helper already running.
    Settings::instance().setBool(kSwitchedOffKey, switchedOff);
}

bool GuideCache::getIsExitFalg() const {
    return Settings::instance().getBool(kSwitchedOffKey);
}

}  // namespace tarno
