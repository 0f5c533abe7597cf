/*
 * Checks the activity list: the role level from which each entry opens, the banquet entry's state,
 * the red dots and the paging arrows. One fixture builds a new list for each tap and sums up the
 * outcome in a string. The other opens the list with news from the hub, which is kept in a static
 * of MainScene and so has to be set before each list is built. The list scrolls sideways, so an
 * entry is brought into view before it is tapped.
 */
#include <gmock/gmock.h>

#include "activity/activityScene.h"
#include "engine/ui/ScrollPanel.h"
#include "hub/MainScene.h"
#include "hub/OptionBar.h"
#include "kit/Screen.h"
#include "message/Records.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class ActivityList : public support::GameStage {
protected:
    ActivityList() { role().setRoleId(1); }

    /// What a new list says when an entry is tapped at a role level: the level notice, or "opens".
    std::string tapAt(int level, std::string_view entry) {
        // Starts from an empty scene each time: a tap that opened an entry leaves a scene change
        // under way, which the check at the end would otherwise take for this tap's.
        director().reset();
        director().replaceScene(Scene::create());
        director().tick(0);
        role().level = level;
        scene().addChild(activityScene::create());
        run(0.5f);
        auto& list = widgetIn<ScrollPanel>(scene(), "ScrollView_1");
        const Widget& button = widgetIn(scene(), entry);
        // Offsets run negative as the list moves on: an entry standing at x = 472 is brought to
        // the left edge by an offset of -472.
        list.scrollTo({-button.getParent()->getPosition().x, 0});
        run(kFrame);
        tapOn(entry);
        // A notice is looked for first; only without one does a scene change count as opening. A
        // tap that brings neither gives "nothing", which matches no expected outcome.
        if (const Widget* notice = findWidget(scene(), "contentLabel")) return notice->getText();
        return director().isChangingScene() ? "opens" : "nothing";
    }
};

TEST_F(ActivityList, EachEntryOpensFromItsLevelOnAndNamesItBelow) {
    // The gated entries come in pairs, one level below the gate and right at it: at 24 the boss is
    // refused with a notice that names 25, and at 25 it opens. The banquet is tried at level 1
    // alone.
    const struct {
        const char* entry;
        int level;
        const char* outcome;
    } cases[] = {
        {"pantao/canyu_btn", 1, "opens"},   {"yaoqian/btn_canyu", 10, "This opens at level 11."},
        {"yaoqian/btn_canyu", 11, "opens"}, {"xitian/canyu_btn", 11, "This opens at level 12."},
        {"xitian/canyu_btn", 12, "opens"},  {"zhuoyao/canyu_btn", 13, "This opens at level 14."},
        {"zhuoyao/canyu_btn", 14, "opens"}, {"boss/canyu_btn", 24, "This opens at level 25."},
        {"boss/canyu_btn", 25, "opens"},
    };
    for (const auto& [entry, level, outcome] : cases)
        EXPECT_EQ(tapAt(level, entry), outcome) << entry << " " << level;
}

class ActivityListOpen : public support::GameStage {
protected:
    // Level 30 is above the highest gate tried here, 25, so levels play no part unless a test sets
    // its own.
    ActivityListOpen() { role().level = 30; }
    static void open(int hubNews = MainScene::kNoNews) {
        scene().removeAllChildren();
        // Set before the list is made, and on every call, so that no news is carried over from an
        // earlier list.
        MainScene::isworldboos = hubNews;
        scene().add(activityScene::create());
        run(0.3f);
    }
    static Widget& banquet() { return widgetIn(scene(), "pantao/canyu_btn"); }
    // Turns the negative offset into the distance scrolled.
    static float scrolled() { return -widgetIn<ScrollPanel>(scene(), "ScrollView_1").getOffset().x; }
};

// Our server says 0 or 1; any other value leaves the entry as the hub's news made it.
TEST_F(ActivityListOpen, TheBanquetEntryFollowsTheServersStateAndNothingElse) {
    // News and state are set against each other. State 0 switches the entry off and takes its dot
    // although there was news, and 1 gives a dot without news. With 2 and -1 the entry stays
    // usable and the dot is there only if the news was.
    const struct {
        int news, state;
        bool usable, dot;
    } cases[] = {
        {MainScene::kBanquetNews, 0, false, false},
        {MainScene::kNoNews, 1, true, true},
        {MainScene::kBanquetNews, 2, true, true},
        {MainScene::kNoNews, -1, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.news << " " << each.state);
        open(each.news);
        answer(Msg::BanquetState, KavInteger::create(each.state));
        EXPECT_EQ(banquet().isTouchable(), each.usable);
        EXPECT_EQ(banquet().isBright(), each.usable);
        EXPECT_EQ(hasRedDot(banquet()), each.dot);
        // The news is used up by now, whatever it was and whatever the state said.
        EXPECT_EQ(MainScene::isworldboos, MainScene::kNoNews);
    }
}

TEST_F(ActivityListOpen, ARedDotStandsAtFiftyFifteenAboveTheButton) {
    open(MainScene::kWorldBossNews);
    Widget& boss = widgetIn(scene(), "boss/canyu_btn");
    ASSERT_TRUE(hasRedDot(boss));
    const Node* dot = boss.findByName("img_red");
    EXPECT_EQ(dot->getPosition(), Vec2(50, 15));
    EXPECT_EQ(dot->getZOrder(), 5);
    EXPECT_FALSE(hasRedDot(banquet()));
}

TEST_F(ActivityListOpen, ATappedEntryLosesItsRedDotEvenWhenItsLevelTurnsThePlayerAway) {
    const struct {
        int level;
        bool opens;
    } cases[] = {{24, false}, {25, true}};
    // One level below the boss entry's gate and the gate itself; the dot must go in both cases.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        role().level = each.level;
        open(MainScene::kWorldBossNews);
        Widget& boss = widgetIn(scene(), "boss/canyu_btn");
        ASSERT_TRUE(hasRedDot(boss));
        widgetIn<ScrollPanel>(scene(), "ScrollView_1").scrollTo({-boss.getParent()->getPosition().x, 0});
        run(kFrame);
        press(boss);
        EXPECT_FALSE(hasRedDot(boss));
        EXPECT_EQ(director().isChangingScene(), each.opens);
        director().reset();
        director().replaceScene(Scene::create());
        director().tick(0);
    }
}

TEST_F(ActivityListOpen, ARefusedStateChangesNothing) {
    // The banquet news gives the entry a dot at the start, so a refusal taken for state 0 would
    // show: it would remove the dot and switch the button off.
    open(MainScene::kBanquetNews);
    refuse(Msg::BanquetState, "No banquet today.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("No banquet today."));
    EXPECT_TRUE(banquet().isTouchable());
    EXPECT_TRUE(hasRedDot(banquet()));
}

// Five entries, three shown, each 236 wide: an arrow moves one entry in 0.3 s.
TEST_F(ActivityListOpen, TheArrowsPageOneEntryInAThirdOfASecondAndHideAtTheEnds) {
    open();
    EXPECT_FALSE(isOnShow("jiantou_left"));
    EXPECT_TRUE(isOnShow("jiantou_right"));
    tapOn("jiantou_right");
    run(0.15f);
    EXPECT_GT(scrolled(), 0);
    EXPECT_LT(scrolled(), 236) << "still on its way";
    run(0.1f);
    EXPECT_NEAR(scrolled(), 236, 0.5f);
    EXPECT_TRUE(isOnShow("jiantou_left"));
    tapOn("jiantou_right");
    run(0.3f);
    // Two of the five entries lie outside the view, so the list ends at 2 * 236 = 472, where the
    // right arrow hides.
    EXPECT_NEAR(scrolled(), 472, 0.5f);
    EXPECT_FALSE(isOnShow("jiantou_right"));
    tapOn("jiantou_left");
    run(0.3f);
    EXPECT_NEAR(scrolled(), 236, 0.5f);
    EXPECT_TRUE(isOnShow("jiantou_right"));
}

}  // namespace
