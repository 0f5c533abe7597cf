/*
 * Checks the claim at the banquet: the stamina it adds, the notice it brings and when the claim
 * button goes out of use. Each test starts from the fixture's open screen and answers or refuses
 * one claim.
 */
#include <gmock/gmock.h>

#include "activity/banquet/panTaoHuiScene.h"
#include "data/Text.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class Banquet : public support::GameStage {
protected:
    Banquet() {
        // With 10 of 120, even a gift of 100 ends at 110, so the maximum never comes into play.
        player().setTili(10);
        player().setMaxTili(120);
        scene().add(panTaoHuiScene::create());
        run(0.3f);
    }
    static bool usable() {
        const Widget& button = widgetIn(scene(), "lingqu_btn");
        return button.isTouchable() && button.isBright();
    }
    /// Claims, and the server gives this much stamina.
    static void feast(int stamina) {
        press("lingqu_btn");
        auto* meal = panTaoYanInfo::create();
        meal->setTiLiNum(stamina);
        // The reply allows no further claim, yet the button stays usable until the notice is
        // confirmed.
        meal->setCanLingQu(0);
        answer(Msg::ClaimBanquet, meal);
        run(0.3f);
    }
};

// Our server always gives 100; the stamina follows the reply, the notice names the banquet's 100.
TEST_F(Banquet, TheStaminaIsTheRepliesAndTheNoticeSaysAHundred) {
    // A gift other than 100 tells the two amounts apart: the stamina becomes 10 + 60 = 70 while
    // the notice still says 100.
    feast(60);
    EXPECT_EQ(player().getTili(), 70);
    EXPECT_EQ(shownText("contentLabel"), formatText(Text::BanquetStamina, 100));
    EXPECT_TRUE(usable()) << "until the notice is read";
    tapOn("okButton");
    EXPECT_FALSE(usable());
}

TEST_F(Banquet, ANoticeClosedOtherwiseLeavesTheClaimUsable) {
    feast(100);
    ASSERT_EQ(player().getTili(), 110);
    tapOn("closeButton");
    EXPECT_EQ(findWidget(scene(), "contentLabel"), nullptr);
    EXPECT_TRUE(usable());
}

TEST_F(Banquet, ARefusedClaimGivesNothingAndMayBeTriedAgain) {
    press("lingqu_btn");
    refuse(Msg::ClaimBanquet, "The banquet is over.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("The banquet is over."));
    EXPECT_EQ(player().getTili(), 10);
    EXPECT_TRUE(usable());
}

}  // namespace
