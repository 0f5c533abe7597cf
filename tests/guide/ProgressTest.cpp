#include <gmock/gmock.h>

#include "dialog/Dialogs.h"
#include "dialog/RolePtomoteDlg.h"
#include "guide/GuideHelper.h"
#include "guide/GuideMap.h"
#include "guide/GuideUI.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

// The first chain of the sample tables ends at 120, back on the campaign map; 119 is its level-up. The gear
// chain, which waits for 119, runs 41 and 42 on the hub, 43 to 46 on the heroes' screen, 47 on the hub, and
// 48 to 50 after the second task's battle.
constexpr int kFirstChain = 11;
constexpr int kGearChain = 4;
// The pills-and-forge chain, which waits for the formation chain's last step, 194: 160 on the heroes' screen,
// 161 on an item, 162 and 163 on the pill layer, then 164 and 165, 166 in the forge, which waits for the
// hammer, and 167 there too.
constexpr int kPillsChain = 16;
constexpr int kFormationChain = 19;

class GuideProgress : public support::Stage {
protected:
    GuideProgress() {
        tables().load();
        GuideHelper::getInstance()->resetGuide();
        GuideCache::getInstance()->clear();
    }
    ~GuideProgress() override {
        GuideHelper::getInstance()->resetGuide();
        GuideCache::getInstance()->clear();
    }

    static Layer* enter() {
        Layer* layer = Layer::create();
        director().replaceScene(Scene::with(layer));
        run(0.1f);
        return layer;
    }
    static Layer* enterAndReport(GuideWindow window) {
        Layer* layer = enter();
        GuideHelper::getInstance()->showLayerGuide(layer, window, nullptr);
        run(0.2f);
        return layer;
    }
    /// The step whose look is on the layer, or 0.
    static int shownOn(const Layer& layer) {
        for (const auto& child : layer.getChildren()) {
            const auto* dialog = dynamic_cast<GuideDialog*>(child.get());
            if (!dialog) continue;
            if (const auto* pointer = dynamic_cast<WidgetGuideUI*>(dialog->getGuideUI()))
                return pointer->getGuide()->getGuideId();
            if (const auto* talk = dynamic_cast<TalkGuideUI*>(dialog->getGuideUI()))
                return talk->getGuide()->getGuideId();
        }
        return 0;
    }
    static void done(int step) { GuideHelper::getInstance()->notifyGuideExecute(GuideMap::mapGuide(step)); }
    static GuideWindow windowOf(int step) { return GuideMap::mapGuide(step)->getTrigger()->getWindowId(); }
    /// Plays a chain from its first step, each on a screen of its window, up to the given step, which is left
    /// to come next.
    static void playUpTo(int mainGuideId, int step) {
        for (int played = tables().getMainGuideDictionary().get(mainGuideId)->getStartGuideId();
             played != step; played = GuideMap::mapGuide(played)->getNextGuideId()) {
            ASSERT_EQ(shownOn(*enterAndReport(windowOf(played))), played);
            done(played);
        }
    }
};

// A chain that has a saved step is never offered again; only one whose saved step has no next step is
// complete, whatever it was called before steps were added after it.
TEST_F(GuideProgress, ABegunChainIsNotOfferedAndCompleteOnlyAtItsLastStep) {
    const struct {
        int saved;
        bool offered, complete;
    } cases[] = {{GuideCache::kNotBegun, true, false},
                 {41, false, false},
                 {46, false, false},
                 {50, false, true},
                 {9999, false, true}};
    GuideCache& cache = *GuideCache::getInstance();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.saved);
        cache.saveCompleteMainGuideId(kGearChain, each.saved);
        const auto starts = cache.getCanCheckGuides();
        EXPECT_EQ(
            std::ranges::any_of(starts, [](const auto& start) { return start.mainGuideId == kGearChain; }),
            each.offered);
        EXPECT_EQ(std::ranges::count(cache.getCompleteMainGuides(), kGearChain), each.complete ? 1 : 0);
    }
}

// Whether the player signed out part way through a chain or finished it before steps were added after its
// end, no step of it comes again, on its next step's window or any other.
TEST_F(GuideProgress, NoStepOfABegunChainComesAtTheNextSignIn) {
    const struct {
        std::map<int, int> saved;
        std::vector<GuideWindow> windows;
    } cases[] = {
        {{{kFirstChain, 118}}, {GuideWindow::LevelUp, GuideWindow::CampaignMap, GuideWindow::Hub}},
        {{{kFirstChain, 120}, {kGearChain, 42}}, {GuideWindow::Heroes, GuideWindow::Hub}},
        {{{kFirstChain, 119}, {kGearChain, 46}}, {GuideWindow::Hub, GuideWindow::CampaignMap}},
    };
    for (const auto& each : cases) {
        GuideCache::getInstance()->saveCompleteMainGuideData(each.saved);
        for (const GuideWindow window : each.windows) {
            GuideHelper::getInstance()->resetGuide();
            EXPECT_EQ(shownOn(*enterAndReport(window)), 0)
                << each.saved.rbegin()->second << " on " << static_cast<int>(window);
        }
    }
}

TEST_F(GuideProgress, APointerGivesWayToADialogOverItsScreenUntilItCloses) {
    GuideCache::getInstance()->saveCompleteMainGuideId(kFirstChain, 120);
    playUpTo(kGearChain, 44);  // the pointer at the sword
    Layer* screen = Layer::create();
    Scene* scene = Scene::with(screen);
    director().replaceScene(scene);
    run(0.1f);
    auto* confirmation = OperaHintDialog::create("Spend 20 yuanbao?", true);
    scene->addChild(confirmation);
    const auto guideShown = [screen] {
        return std::ranges::any_of(screen->getChildren(), [](const auto& child) {
            return dynamic_cast<GuideDialog*>(child.get()) && child->isVisible();
        });
    };

    GuideHelper::getInstance()->showLayerGuide(screen, GuideWindow::Heroes, nullptr);
    run(1);
    EXPECT_FALSE(guideShown()) << "its pointer would lie over the confirmation, which takes the taps";
    confirmation->removeFromParent();
    run(0.2f);
    EXPECT_TRUE(guideShown());

    // One that a tap through the pointer's hole opens is answered first, too.
    bool answered = false;
    confirmation = showNotice(*screen, "Open a bag slot?", [&] { answered = true; });
    run(0.5f);
    tap(findWidget(*confirmation, "okButton")->getWorldBox().center());
    run(0.5f);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(guideShown());
    GuideHelper::getInstance()->resetGuide();
}

/// A screen that stands for the hub, and reports itself to the tutorial when told.
class HubScreen : public TopLayer {
    CREATABLE(HubScreen);

public:
    HubScreen() { setGuideWindow(GuideWindow::Hub, GuideReport::WhenReady); }

protected:
    void initView() override { adoptLayout(Widget::create()).setSize(kScreenSize); }
};

// The formation's and the arena's first steps point at the button that opens the hub's bar: with the bar open
// they are passed over, and the chain goes on at its next step.
TEST_F(GuideProgress, TheStepsThatOpenTheHubsBarArePassedOverWhileItIsOpen) {
    userManager().setUserInfo(makeRef<UserInfo>());
    role().level = 30;
    HubScreen* hub = HubScreen::create();
    director().replaceScene(Scene::with(hub));
    run(0.1f);
    for (const FunctionType feature : {FunctionType::FormationStation, FunctionType::Arena}) {
        auto* popup = hub->add(newFuncTipDlg::create(feature));
        run(0.5f);
        popup->removeFromParent();
    }
    newFuncTipDlg::sOpenNewFun = true;

    const struct {
        int step;
        bool barOpen;
        GuideMap::Verdict verdict;
    } cases[] = {
        {190, true, GuideMap::Verdict::Skip},  {190, false, GuideMap::Verdict::Start},
        {230, true, GuideMap::Verdict::Skip},  {230, false, GuideMap::Verdict::Start},
        {191, true, GuideMap::Verdict::Start},
    };
    const WindowInfo* window = WindowInfo::create(hub, GuideWindow::Hub);
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.step << (each.barOpen ? " open" : " folded"));
        MainScene::mIsOptionsBtnExpand = each.barOpen;
        Guide& step = *GuideMap::mapGuide(each.step);
        step.setIsCanSkip(true);
        EXPECT_EQ(GuideMap::isTriggerGuide(*window, step, false), each.verdict);
    }

    for (const bool barOpen : {false, true}) {
        GuideHelper::getInstance()->resetGuide();
        GuideCache::getInstance()->clear();
        MainScene::mIsOptionsBtnExpand = barOpen;
        GuideHelper::getInstance()->showLayerGuide(hub, GuideWindow::Hub, nullptr);
        run(0.2f);
        EXPECT_EQ(shownOn(*hub), barOpen ? 191 : 190) << (barOpen ? "open" : "folded");
    }
    newFuncTipDlg::sOpenNewFun = false;
    MainScene::mIsOptionsBtnExpand = true;
    GuideHelper::getInstance()->resetGuide();
}

/// What becomes of a step, a queued step and a wait when their screen leaves the stage.
class GuideLifetime : public GuideProgress {
protected:
    GuideLifetime() { GuideCache::getInstance()->saveCompleteMainGuideId(kFormationChain, 194); }
};

TEST_F(GuideLifetime, AStepLeftWithItsScreenComesAgainOnTheNextOfItsKind) {
    playUpTo(kPillsChain, 162);
    EXPECT_EQ(shownOn(*enterAndReport(GuideWindow::ExpPills)), 162);
    EXPECT_EQ(shownOn(*enterAndReport(GuideWindow::ExpPills)), 162) << "on show again on the new layer";

    done(162);
    Layer* next = enter();
    EXPECT_EQ(shownOn(*next), 0) << "the step queued for the layer that left is not served";
    GuideHelper::getInstance()->showLayerGuide(next, GuideWindow::ExpPills, nullptr);
    run(0.2f);
    EXPECT_EQ(shownOn(*next), 163);
}

TEST_F(GuideLifetime, AWaitLeftBehindEndsBackOnTheHub) {
    struct Case {
        GuideWindow between;
        bool stillWaiting;
    };
    // The forge built anew may still end the wait, as the arena does after its fight; the hub means it was
    // left.
    for (const auto [between, stillWaiting] :
         {Case{GuideWindow::Strengthen, true}, Case{GuideWindow::Hub, false}}) {
        GuideHelper& guide = *GuideHelper::getInstance();
        guide.resetGuide();
        GuideCache::getInstance()->saveCompleteMainGuideId(kPillsChain, GuideCache::kNotBegun);
        playUpTo(kPillsChain, 166);
        EXPECT_EQ(shownOn(*enterAndReport(GuideWindow::Strengthen)), 166);
        done(166);
        ASSERT_TRUE(guide.isWaiting());

        Layer* layer = enterAndReport(between);
        EXPECT_EQ(guide.isWaiting(), stillWaiting) << static_cast<int>(between);
        if (stillWaiting)
            guide.notifyWaitEnd();
        else
            layer = enterAndReport(GuideWindow::Strengthen);
        run(0.2f);
        EXPECT_EQ(shownOn(*layer), 167) << static_cast<int>(between);
    }
}

TEST_F(GuideLifetime, ProgressNamingStepsOrChainsTheTablesLackPassesThoseChainsOver) {
    // The gear chain at a step that no table row holds, and a chain that the tables do not know.
    GuideCache& cache = *GuideCache::getInstance();
    cache.saveCompleteMainGuideData(std::map<int, int>{{kGearChain, 9999}, {77, 771}});
    EXPECT_TRUE(cache.judgeIsGuideComplete(43)) << "the whole chain counts as done";
    for (const auto& start : cache.getCanCheckGuides()) EXPECT_NE(start.mainGuideId, kGearChain);
    EXPECT_EQ(shownOn(*enterAndReport(GuideWindow::Heroes)), 0);
}

}  // namespace
