#include <gmock/gmock.h>

#include "activity/rewards/onLineRewardDlg.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"
#include "ui/UIUtils.h"

namespace {
using namespace tarno;

class OnlineReward : public support::GameStage {
protected:
    static onLineRewardDlg* open(int step, int wait) {
        scene().removeAllChildren();
        player().setOmLineRewardIndex(step);
        player().setOnLineTime(wait);
        onLineRewardDlg* dialog = scene().add(onLineRewardDlg::create());
        run(0.3f);
        return dialog;
    }
    static bool claimable() {
        const Widget& button = widgetIn(scene(), "lingqujiangli_btn");
        return button.isBright() && button.isTouchable();
    }
};

// Steps 1, 2, 4 and 6 of the table hold one, two, three and four rewards, each slot naming its item and how
// many the step gives.
TEST_F(OnlineReward, TheRowOfSlotsIsCentredOnHowManyRewardsTheStepHolds) {
    const struct {
        int step;
        float x;
        std::vector<std::string> names;
    } cases[] = {
        {1, 420, {"Tempering Stone×5"}},
        {2, 363, {"White Soul×5", "Small Elixir×2"}},
        {4, 332, {"Green Soul×4", "Small Elixir×5", "Artifact Shard×30"}},
        {6, 285, {"Purple Soul×2", "Spirit Stone×3", "Artifact Shard×60", "Adept Manual×1"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.step);
        open(each.step, 60);
        const Widget& panel = widgetIn(scene(), "itemPanel");
        EXPECT_EQ(panel.getPosition().x, each.x);
        size_t slot = 0;
        for (const auto& child : panel.getChildren()) {
            EXPECT_EQ(child->isDrawn(), slot < each.names.size()) << "slot " << slot;
            if (slot < each.names.size()) {
                EXPECT_EQ(widgetIn(*child, "itemNameLabel").getText(), each.names[slot]) << "slot " << slot;
            }
            ++slot;
        }
        EXPECT_EQ(slot, 4u);
    }
}

// Step 2 pays white souls and a green elixir: each slot's frame is its item's quality.
TEST_F(OnlineReward, EachSlotIsFramedByItsItemsQuality) {
    open(2, 60);
    const Widget& panel = widgetIn(scene(), "itemPanel");
    const auto frameOf = [&](size_t slot) {
        return widgetIn<ImageView>(*panel.getChildren().at(slot), "itemKuangImageView").getImage();
    };
    EXPECT_EQ(frameOf(0), UIUtils::getIconKuangForQulity(1));
    EXPECT_EQ(frameOf(1), UIUtils::getIconKuangForQulity(2));
    EXPECT_NE(frameOf(0), frameOf(1));
}

// A wait of a whole minute and one of none: the label at each, and the button on at the last second.
TEST_F(OnlineReward, TheClaimOpensOnlyWhenTheWaitHasRunOut) {
    const struct {
        int wait;
        const char* shown;
        bool claimable;
    } cases[] = {{0, "00:00", true}, {1, "00:01", false}, {60, "01:00", false}, {61, "01:01", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.wait);
        open(1, each.wait);
        EXPECT_EQ(shownText("timeLabel"), each.shown);
        EXPECT_EQ(claimable(), each.claimable);
        EXPECT_EQ(isOnShow("canGet_Label"), each.claimable);
        EXPECT_EQ(isOnShow("timeLabel"), !each.claimable);
        support::SentRequests sent;
        tapOn("lingqujiangli_btn");
        EXPECT_EQ(!sent.actions().empty(), each.claimable);
    }
}

TEST_F(OnlineReward, AWaitThatRunsOutWhileOpenTurnsTheButtonOnAndTheTimeGreen) {
    open(1, 2);
    run(1);
    EXPECT_EQ(shownText("timeLabel"), "00:01");
    EXPECT_EQ(widgetIn(scene(), "timeLabel").getColor(), colors::kWhite);
    EXPECT_FALSE(claimable());
    run(1);
    EXPECT_EQ(shownText("timeLabel"), "00:00");
    EXPECT_EQ(widgetIn(scene(), "timeLabel").getColor(), colors::kGreen);
    EXPECT_TRUE(claimable());
    EXPECT_TRUE(isOnShow("timeLabel"));
    EXPECT_FALSE(isOnShow("canGet_Label"));
}

// The steps of our table pay items alone; the dialog credits every part of what the reply holds.
TEST_F(OnlineReward, AClaimCreditsEachPartOfTheReplyAndStoresTheNextStep) {
    player().setGold(100);
    player().setYuanbao(10);
    player().setTili(5);
    player().setShengwanZhi(7);
    player().setshengwanBi(3);
    onLineRewardDlg* dialog = open(1, 0);
    int closed = 0;
    dialog->setcloseCallback([&closed] { ++closed; });
    press("lingqujiangli_btn");
    auto* reward = onLineRewardInfo::create();
    reward->setId(2);
    reward->setTime(180);
    reward->setGold(50);
    reward->setYuanBao(20);
    reward->setTiLi(4);
    reward->setShengWang(30);
    answer(Msg::ClaimOnlineReward, reward);
    run(0.2f);
    EXPECT_EQ(player().getGold(), 150);
    EXPECT_EQ(player().getYuanbao(), 30);
    EXPECT_EQ(player().getTili(), 9);
    EXPECT_EQ(player().getShengwanZhi(), 37);
    EXPECT_EQ(player().getshengwanBi(), 33);
    EXPECT_EQ(player().getOmLineRewardIndex(), 2);
    EXPECT_EQ(player().getOnLineTime(), 180);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(findWidget(scene(), "lingqujiangli_btn"), nullptr);
}

TEST_F(OnlineReward, ARefusedClaimStaysOpenAndClaimable) {
    open(1, 0);
    press("lingqujiangli_btn");
    refuse(Msg::ClaimOnlineReward, "Not yet.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("Not yet."));
    EXPECT_TRUE(claimable());
    EXPECT_EQ(player().getOmLineRewardIndex(), 1);
}

}  // namespace
