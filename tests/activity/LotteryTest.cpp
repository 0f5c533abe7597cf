/*
 * Tests the three chests of the lottery: their countdowns, when a draw is free, paid or refused,
 * and what a draw leaves behind. The fixture opens the dialog and answers its request for the
 * waits, then a test presses a chest and answers or refuses the draw. Cold times also live in the
 * MainLogic singleton, which outlasts a dialog, so cases in one process can see each other's
 * values.
 */
#include <gmock/gmock.h>

#include "MainLogic.h"
#include "activity/lottery/choujiangDlg.h"
#include "kit/Screen.h"
#include "message/LotteryMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class Lottery : public support::GameStage {
protected:
    // Waits are in seconds, and 0 makes the gold chest free at once. The copper wait is always 0
    // here, so copper depends on the number of free draws.
    static void open(int goldWait, int silverWait = 60, int freeDraws = 5) {
        scene().removeAllChildren();
        scene().add(choujiangDlg::create());
        auto* waits = choujiangColdInfo::create();
        waits->setMianfeicishu(freeDraws);
        waits->setTongCodeTime(0);
        waits->setYinCodeTime(silverWait);
        waits->setJinCodeTime(goldWait);
        answer(Msg::LotteryCooldowns, waits);
        run(0.3f);
    }
    /// A free draw of a chest that gave a soul.
    static chouJiangInfo* freeDraw(int kind) {
        auto* draw = chouJiangInfo::create();
        draw->setType(kind);
        draw->setCost(0);
        draw->setHeroOrItem(2);
        draw->setItem(Item::createById(Item::WhiteSoul, 1, "soul"));
        return draw;
    }
    static bool isFreeShown(const char* chest) {
        return widgetIn(scene(), formatText("kemianfei_%s", chest)).isVisible();
    }
};

TEST_F(Lottery, TheSilverAndGoldTimersShowHoursMinutesAndSeconds) {
    const struct {
        // Hours run on past a day and don't wrap: 172799 = 47 * 3600 + 59 * 60 + 59. The 0.3 s
        // that open runs take no second off, so a wait of 1 still shows 00:00:01.
        int wait;
        const char* shown;
    } cases[] = {{172800, "48:00:00"}, {172799, "47:59:59"}, {3600, "01:00:00"},
                 {3599, "00:59:59"},   {86400, "24:00:00"},  {1, "00:00:01"}};
    for (const auto& each : cases) {
        open(each.wait, each.wait);
        EXPECT_EQ(shownText("mianfeiTime_jin"), each.shown) << each.wait;
        EXPECT_EQ(shownText("mianfeiTime_yin"), each.shown) << each.wait;
        EXPECT_FALSE(isFreeShown("jin")) << each.wait;
    }
}

TEST_F(Lottery, AFreeGoldDrawWaitsFortyEightHoursForTheNext) {
    // An empty purse makes sure that the later draw can only have gone out as a free one.
    player().setYuanbao(0);
    open(1);
    support::SentRequests sent;
    press("chouquJin_btn");
    run(0.3f);
    EXPECT_TRUE(sent.actions().empty()) << "one second left";
    EXPECT_EQ(shownText("contentLabel"), formatText(Text::ConfirmDraw, 300));

    open(1);
    // Together with the 0.3 s of open this passes the one second left, and the chest turns free
    // without a new reply.
    run(1);
    EXPECT_TRUE(isFreeShown("jin"));
    EXPECT_FALSE(widgetIn(scene(), "mianfeiTime_jin").isVisible());
    // Drops what opening the dialog again may have recorded, so the exact match below sees the
    // draw alone.
    sent.forget();
    press("chouquJin_btn");
    ASSERT_THAT(sent.actions(), testing::ElementsAre(int(Msg::LotteryDraw)));
    answer(Msg::LotteryDraw, freeDraw(chouJiangInfo::kGold));
    // The draw's reply sets no wait, so the screen itself starts the 48 * 3600 = 172800 s.
    EXPECT_EQ(MainLogic::GetInstance()->goldColdTime, 172800);
    EXPECT_EQ(shownText("mianfeiTime_jin"), "48:00:00");
    EXPECT_FALSE(isFreeShown("jin"));
    run(1);
    EXPECT_EQ(shownText("mianfeiTime_jin"), "47:59:59");
}

TEST_F(Lottery, OnlyAFreeCopperDrawThatLeavesMoreRestartsTheCopperTimer) {
    struct Case {
        int freeDraws;
        const char* left;
        bool isTimed;
    };
    for (const auto& [freeDraws, left, isTimed] : {Case{2, "1/5", true}, Case{1, "", false}}) {
        SCOPED_TRACE(testing::Message() << freeDraws << " free draws");
        // The case before leaves 600 in the singleton, which must not carry over into the one that
        // expects 0.
        MainLogic::GetInstance()->copperColdTime = 0;
        open(100, 100, freeDraws);
        support::SentRequests sent;
        press("chouquTong_btn");
        ASSERT_THAT(sent.actions(), testing::ElementsAre(int(Msg::LotteryDraw)));
        answer(Msg::LotteryDraw, freeDraw(chouJiangInfo::kBronze));
        run(3);
        ASSERT_TRUE(widgetIn(scene(), "show").isEnabled()) << "the prize is on show";
        EXPECT_EQ(widgetIn(scene(), "hasMianfei").isVisible(), isTimed);
        EXPECT_EQ(widgetIn(scene(), "noMianfei").isVisible(), !isTimed);
        if (isTimed) {
            EXPECT_EQ(shownText("mianfeiCishu_Label"), left);
            // Three of the 600 s have run on the label, 597 s or 09:57, while the stored cold time
            // below still holds the full 600.
            EXPECT_EQ(shownText("mianfeiTime_tong"), "09:57");
        }
        EXPECT_EQ(MainLogic::GetInstance()->copperColdTime, isTimed ? 600 : 0);
        EXPECT_EQ(widgetIn(scene(), "mianfeiTime_tong").isVisible(), isTimed);
        EXPECT_EQ(isFreeShown("tong"), !isTimed);
    }
}

TEST_F(Lottery, ARefusedDrawKeepsTheYuanbaoTheBagAndTheChestsWait) {
    // With 0 the draw goes out on the press itself. With 100 the chest costs yuanbao, so the
    // question has to open and be confirmed before there is a request to refuse.
    for (const int goldWait : {0, 100}) {
        SCOPED_TRACE(goldWait ? "paid" : "free");
        player().setYuanbao(1000);
        open(goldWait);
        const size_t held = player().getUserItem().size();
        const int coldTime = MainLogic::GetInstance()->goldColdTime;
        press("chouquJin_btn");
        if (goldWait) {
            run(0.3f);
            press("okButton");
        }
        refuse(Msg::LotteryDraw, kRefusal);
        EXPECT_EQ(player().getYuanbao(), 1000);
        EXPECT_EQ(player().getUserItem().size(), held);
        EXPECT_EQ(MainLogic::GetInstance()->goldColdTime, coldTime);
        EXPECT_EQ(isFreeShown("jin"), goldWait == 0);
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    }
}

TEST_F(Lottery, AChestThatDidNotOpenCanBeTriedAgain) {
    player().setYuanbao(1000);
    support::SentRequests sent;

    SCOPED_TRACE("a free draw that the server refused");
    open(0);
    press("chouquJin_btn");
    refuse(Msg::LotteryDraw, kRefusal);
    run(0.3f);
    // Forgetting the refused attempt means the match below proves a second request, not the first
    // one.
    sent.forget();
    press("chouquJin_btn");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::LotteryDraw)));

    SCOPED_TRACE("a paid draw whose question was closed");
    open(100);
    press("chouquJin_btn");
    run(0.3f);
    // Closing the question without OK must not leave the chest locked: the next press has to bring
    // the question up again, and its OK must send exactly one draw.
    press("closeButton");
    run(0.3f);
    sent.forget();
    press("chouquJin_btn");
    run(0.3f);
    press("okButton");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::LotteryDraw)));
}

}  // namespace
