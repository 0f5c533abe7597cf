/*
 * Checks the seven-day login reward popup by playing the server's part. A test opens the popup,
 * answers or refuses its request for the state, and may then press a day's button and settle the
 * claim. Results are read from the picture and touchability of each day's button, from the toasts
 * and from the player's holdings.
 */
#include <gmock/gmock.h>

#include "activity/rewards/LoginRewardLayer.h"
#include "data/Item.h"
#include "data/Text.h"
#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

constexpr int kDays = 7;
constexpr const char* kClaimed = "loginreward/img_yilingqu.png";
constexpr const char* kClaimable = "common/common_btn_lingqu_nomal.png";
constexpr const char* kWaiting = "loginreward/img_lingqu_gray.png";

class LoginReward : public support::GameStage {
protected:
    // Leaves the popup's request for its state unanswered, so that a test can refuse it. The
    // overload below goes on to answer it.
    static void open() {
        scene().removeAllChildren();
        scene().add(LoginRewardLayer::create(false));
    }
    static void open(int daysClaimed, int claimedToday) {
        open();
        auto* state = LoginRewardInfo::create();
        state->setLoginDay(daysClaimed);
        state->setisGet(claimedToday);
        answer(Msg::LoginRewardState, state);
        run(0.3f);
    }
    static std::string row(int day) { return formatText("item_panel_%d/btn_get", day); }
    static std::string pictureOf(int day) { return widgetIn<ImageView>(scene(), row(day)).getImage(); }
};

// Our server sends 0 or 1 for today's claim, and never a finished week with today's still open.
TEST_F(LoginReward, EachRowIsClaimedClaimableOrWaitingByTheDaysAndTodaysClaim) {
    const struct {
        int days, today, claimable;
    } cases[] = {{0, 0, 1}, {3, 0, 4}, {3, 1, 0}, {3, 2, 0}, {6, 0, 7}, {kDays, 0, 0}, {kDays, 1, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.days << " days, today " << each.today);
        open(each.days, each.today);
        for (int day = 1; day <= kDays; ++day) {
            const char* expected = day <= each.days        ? kClaimed
                                   : day == each.claimable ? kClaimable
                                                           : kWaiting;
            EXPECT_EQ(pictureOf(day), expected) << "day " << day;
            EXPECT_EQ(widgetIn(scene(), row(day)).isTouchable(), day == each.claimable) << "day " << day;
        }
    }
}

TEST_F(LoginReward, ARefusedStateLeavesEveryRowWaitingAndThePopupClosable) {
    open();
    refuse(Msg::LoginRewardState, "Try again later.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("Try again later."));
    for (int day = 1; day <= kDays; ++day) {
        // Waiting is also the look before any state is known, so a refusal can't leave a row that
        // could be claimed.
        EXPECT_EQ(pictureOf(day), kWaiting) << day;
        EXPECT_FALSE(widgetIn(scene(), row(day)).isTouchable()) << day;
    }
    tapOn("btn_close");
    EXPECT_EQ(findWidget(scene(), "btn_close"), nullptr);
}

// Our table pays gold, yuanbao and items; a reply may also pay prestige and stamina, and an item joins a
// stack already held.
TEST_F(LoginReward, AClaimPaysEachKindOfEntryAndMarksItsRow) {
    player().setGold(100);
    player().setYuanbao(10);
    player().setShengwanZhi(1);
    player().setTili(2);
    // Leaves room for the 2 + 40 = 42 expected below.
    player().setMaxTili(120);
    userManager().addItems({Item::createById(Item::WhiteSoul, 3)});
    open(2, 0);
    press(row(3));
    auto* reward = LoginRewardItem::create();
    reward->setIsGet(true);
    // The reply says 2 while the pressed row is 3, and it is row 3 that must turn claimed.
    reward->setDay(2);
    // Flags 1 to 4 pay gold, yuanbao, prestige and stamina; a greater one here is an item's id.
    // Each start value is nonzero, so adding can be told from overwriting: 100 + 500 = 600 gold,
    // and 3 + 5 = 8 souls.
    const std::pair<int, int> entries[] = {{1, 500}, {2, 20}, {3, 30}, {4, 40}, {Item::WhiteSoul, 5}};
    reward->setItemArr(recordsOf<RewardItem>(entries, &RewardItem::setItemFlag, &RewardItem::setItemNum));
    answer(Msg::ClaimLoginReward, reward);
    run(0.2f);
    EXPECT_EQ(player().getGold(), 600);
    EXPECT_EQ(player().getYuanbao(), 30);
    EXPECT_EQ(player().getShengwanZhi(), 31);
    EXPECT_EQ(player().getTili(), 42);
    EXPECT_EQ(userManager().getNormalItemNum(Item::WhiteSoul), 8);
    EXPECT_EQ(pictureOf(3), kClaimed);
    EXPECT_FALSE(widgetIn(scene(), row(3)).isTouchable());
    EXPECT_THAT(toasts(), testing::Contains(textOf(Text::RewardClaimed)));
}

TEST_F(LoginReward, ARefusedClaimPaysNothingAndLeavesTheRowClaimable) {
    player().setGold(100);
    open(2, 0);
    press(row(3));
    refuse(Msg::ClaimLoginReward, kRefusal);
    run(0.2f);
    EXPECT_EQ(player().getGold(), 100);
    EXPECT_EQ(pictureOf(3), kClaimable);
    // The row has to stay open to touch, or the player could not try again after the refusal.
    EXPECT_TRUE(widgetIn(scene(), row(3)).isTouchable());
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    EXPECT_THAT(toasts(), testing::Not(testing::Contains(textOf(Text::RewardClaimed))));
}

}  // namespace
