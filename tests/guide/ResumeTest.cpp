#include <gmock/gmock.h>

#include "dialog/Dialogs.h"
#include "guide/GuideHelper.h"
#include "guide/GuideMap.h"
#include "guide/GuideUI.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

// The gear chain of the sample tables: 41 and 42 on the hub, 43 to 46 on the heroes' screen, 47 on the hub,
// and 48 to 50 after the second task's battle. Released games ended it at 46 and at 47.
constexpr int kGearChain = 4;

class GuideResume : public support::Stage {
protected:
    GuideResume() { tables().load(); }
    ~GuideResume() override { GuideCache::getInstance()->clear(); }

    static std::vector<std::pair<int, int>> unfinished() {
        std::vector<std::pair<int, int>> chains;
        for (const auto& chain : GuideCache::getInstance()->getUnfinishedGuides())
            chains.emplace_back(chain.mainGuideId, chain.guideId);
        return chains;
    }

    int startingStep(GuideWindow window, int guideId) {
        Layer* layer = Layer::create();
        director().replaceScene(Scene::with(layer));
        run(0.1f);
        const Guide* step = GuideHelper::firstStartingStep(*WindowInfo::create(layer, window), guideId);
        return step ? step->getGuideId() : 0;
    }
};

TEST_F(GuideResume, AChainLeftPartWayGoesOnAfterItsLastStepDone) {
    GuideCache& cache = *GuideCache::getInstance();
    cache.clear();
    EXPECT_THAT(unfinished(), testing::IsEmpty()) << "nothing begun";

    cache.saveCompleteMainGuideId(kGearChain, 42);
    EXPECT_THAT(unfinished(), testing::ElementsAre(std::pair{kGearChain, 43}));
    EXPECT_EQ(startingStep(GuideWindow::Heroes, 43), 43);
    EXPECT_EQ(startingStep(GuideWindow::Hub, 43), 0) << "the step waits for its own window";

    cache.saveCompleteMainGuideId(kGearChain, 50);
    EXPECT_THAT(unfinished(), testing::IsEmpty()) << "a finished chain is not resumed";
}

TEST_F(GuideResume, AChainFinishedBeforeStepsWereAddedAfterItsEndStaysFinished) {
    // The first chain as released ended at its level-up, 119; the gear chain at 46, then at 47.
    constexpr int kFirstChain = 11;
    GuideCache& cache = *GuideCache::getInstance();
    for (const int gearEnd : {46, 47}) {
        cache.saveCompleteMainGuideData(std::map<int, int>{{kFirstChain, 119}, {kGearChain, gearEnd}});
        EXPECT_THAT(unfinished(), testing::IsEmpty()) << gearEnd;
        EXPECT_THAT(cache.getCompleteMainGuides(), testing::IsSupersetOf({kFirstChain, kGearChain}))
            << gearEnd;
    }
    // One step short of an end, a chain still goes on.
    cache.saveCompleteMainGuideData(std::map<int, int>{{kFirstChain, 118}, {kGearChain, 45}});
    EXPECT_THAT(unfinished(), testing::ElementsAre(std::pair{kFirstChain, 119}, std::pair{kGearChain, 46}));
}

TEST_F(GuideResume, APointerGivesWayToADialogOverItsScreenUntilItCloses) {
    GuideCache::getInstance()->saveCompleteMainGuideId(kGearChain, 43);  // next, the pointer at the sword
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

// The pills-and-forge chain: 162 and 163 on the pill layer, then 166, which waits for the hammer, and 167 in
// the forge.
constexpr int kPillsChain = 16;

/// What becomes of a step, a queued step and a wait when their screen leaves the stage.
class GuideLifetime : public GuideResume {
protected:
    GuideLifetime() { GuideHelper::getInstance()->resetGuide(); }
    ~GuideLifetime() override { GuideHelper::getInstance()->resetGuide(); }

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
};

TEST_F(GuideLifetime, AStepLeftWithItsScreenComesAgainOnTheNextOfItsKind) {
    GuideCache::getInstance()->saveCompleteMainGuideId(kPillsChain, 161);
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
        GuideCache::getInstance()->saveCompleteMainGuideId(kPillsChain, 165);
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

TEST_F(GuideLifetime, AnAccountThatFinishedTheChainsAsReleasedMeetsNoneOfTheirNewSteps) {
    GuideCache::getInstance()->saveCompleteMainGuideData(std::map<int, int>{{11, 119}, {kGearChain, 46}});
    for (const GuideWindow window : {GuideWindow::CampaignMap, GuideWindow::Hub}) {
        GuideHelper::getInstance()->resetGuide();
        EXPECT_EQ(shownOn(*enterAndReport(window)), 0) << static_cast<int>(window);
    }
}

TEST_F(GuideLifetime, ProgressNamingStepsOrChainsTheTablesLackPassesThoseChainsOver) {
    // The gear chain at a step that no table row holds, and a chain that the tables do not know.
    GuideCache& cache = *GuideCache::getInstance();
    cache.saveCompleteMainGuideData(std::map<int, int>{{kGearChain, 9999}, {77, 771}});
    EXPECT_THAT(unfinished(), testing::IsEmpty());
    EXPECT_TRUE(cache.judgeIsGuideComplete(43)) << "the whole chain counts as done";
    for (const auto& start : cache.getCanCheckGuides()) EXPECT_NE(start.mainGuideId, kGearChain);
    EXPECT_EQ(shownOn(*enterAndReport(GuideWindow::Heroes)), 0);
}

}  // namespace
