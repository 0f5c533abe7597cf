#include <gmock/gmock.h>

#include "dialog/Dialogs.h"
#include "guide/GuideHelper.h"
#include "guide/GuideMap.h"
#include "guide/GuideUI.h"
#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace {
using namespace tarno;

// The gear chain of the sample tables: 41 and 42 on the hub, 43 to 46 on the heroes' screen.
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

    cache.saveCompleteMainGuideId(kGearChain, 46);
    EXPECT_THAT(unfinished(), testing::IsEmpty()) << "a finished chain is not resumed";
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

}  // namespace
