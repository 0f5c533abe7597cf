#include <gmock/gmock.h>

#include "activity/campaign/CampaignTips.h"
#include "activity/campaign/RaidScene.h"
#include "data/Text.h"
#include "engine/ui/TableView.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"
#include "user/UserInfoCache.h"

namespace {
using namespace tarno;

// The first chapter (map 10) needs level 1, the second (map 30) level 4; the buttons are the layout's.
enum : int { kFirstMission = 11, kSecondChapterFirst = 21, kMarkerTag = 9999 };
constexpr Vec2 kSecondChapterButton{480, 230};

class WorldMap : public support::GameStage {
protected:
    WorldMap() {
        role().level = 30;
        saveProgress();
    }
    /// The first chapter won and the second one's first mission open.
    static void saveProgress() {
        UserInfoCache::getInstance()->saveGuanKaData(IntMap{{kFirstMission, 3}, {kSecondChapterFirst, -1}});
    }

    RaidScene* open() {
        scene().removeAllChildren();
        map_ = scene().add(RaidScene::create());
        run(0.3f);
        return map_;
    }
    float offset() const { return map_->getscrollView()->getContentOffset().x; }
    /// Swipes sideways across the middle of the window; left is negative.
    void swipe(float dx) { drag({480 - dx / 2, 300}, {480 + dx / 2, 300}, 10); }
    Node* marker() const { return map_->getSceneLayer()->getChildByTag(kMarkerTag); }
    bool eliteTagShown() const { return widgetIn(scene(), "map_10").getChildByTag(1)->isVisible(); }

    /// Shows a scene of the map as a fight's end does.
    static RaidScene* enter(Scene* map) {
        director().replaceScene(map);
        run(0.5f);
        return dynamic_cast<RaidScene*>(map->getChildren().front().get());
    }

    RaidScene* map_ = nullptr;
};

// Only a swipe longer than 100 points turns the page, and each settles at its own speed: forward at 1500
// points a second, back at 2000.
TEST_F(WorldMap, ASwipeTurnsThePageOnlyPastAHundredPoints) {
    open();
    ASSERT_EQ(offset(), 0);
    swipe(-100);
    run(1);
    EXPECT_EQ(offset(), 0) << "100 points left on the first page";
    swipe(-101);
    const float forwardLeft = 960 + offset();
    run(forwardLeft / 1500 - 0.05f);
    EXPECT_GT(offset(), -960) << "still on its way";
    run(0.1f);
    EXPECT_EQ(offset(), -960) << "101 points left";
    swipe(-101);
    run(1);
    EXPECT_EQ(offset(), -960) << "no page after the last";
    swipe(100);
    run(1);
    EXPECT_EQ(offset(), -960) << "100 points right on the second page";
    swipe(101);
    const float backLeft = -offset();
    run(backLeft / 2000 - 0.05f);
    EXPECT_LT(offset(), 0) << "still on its way";
    run(0.1f);
    EXPECT_EQ(offset(), 0) << "101 points right";
}

TEST_F(WorldMap, TheMapOpensOnThePageAndInTheModeThatTheLastOneLeft) {
    open();
    swipe(-200);
    run(1);
    tapOn("jingying_btn");
    run(2);
    open();
    EXPECT_EQ(offset(), -960);
    EXPECT_TRUE(eliteTagShown());
    EXPECT_EQ(marker(), nullptr);
}

// The marker stands 75 points above the furthest lit chapter, and the elite campaign has none.
TEST_F(WorldMap, TheFurthestLitChapterCarriesTheMarkerAndLockedOnesTakeNoTap) {
    open();
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->getPosition(), kSecondChapterButton + Vec2(0, 75));
    const struct {
        const char* button;
        bool lit;
    } chapters[] = {{"map_10", true}, {"map_30", true}, {"map_50", false}, {"map_70", false}};
    for (const auto& [button, lit] : chapters) {
        EXPECT_EQ(widgetIn(scene(), button).isBright(), lit) << button;
        EXPECT_EQ(widgetIn(scene(), button).isTouchable(), lit) << button;
    }
    // The wipe covers the screen from two thirds of a second to a whole one; the mode turns in its middle.
    tapOn("jingying_btn");
    run(0.8f - 0.1f);
    EXPECT_FALSE(eliteTagShown());
    EXPECT_NE(marker(), nullptr);
    run(0.05f);
    EXPECT_TRUE(eliteTagShown());
    EXPECT_EQ(marker(), nullptr);
    EXPECT_FALSE(widgetIn(scene(), "map_30").isBright()) << "no elite mission is open";
    EXPECT_FALSE(widgetIn(scene(), "map_10").isBright()) << "nor the first chapter's";
    run(2);
    tapOn("putong_btn");
    run(2);
    EXPECT_FALSE(eliteTagShown());
}

// The wipe moves in for two thirds of a second, covers for a third and moves out for two thirds; the top
// bar takes no touch until it has gone.
TEST_F(WorldMap, TheTopBarWaitsForTheWipeToEnd) {
    constexpr float kWipe = 5.f / 3;
    open();
    // tapOn runs 0.1 s after its touch.
    tapOn("jingying_btn");
    run(kWipe - 0.1f - 0.1f);
    tapOn("putong_btn");
    run(0.9f);
    EXPECT_TRUE(eliteTagShown()) << "a touch before the wipe had gone";
    run(1);
    tapOn("putong_btn");
    run(kWipe - 0.1f + 0.05f);
    tapOn("jingying_btn");
    run(0.9f);
    EXPECT_TRUE(eliteTagShown()) << "a touch just after the wipe had gone";
}

TEST_F(WorldMap, AChapterOpensFromItsOwnLevelOnAndNamesTheLackBelowIt) {
    const struct {
        int level;
        bool opens;
    } cases[] = {{3, false}, {4, true}, {5, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        role().level = each.level;
        open();
        tapOn("map_30");
        run(1);
        const Widget* tip = findWidget(scene(), "singleLabel");
        EXPECT_EQ(tip != nullptr, !each.opens);
        if (tip) {
            const auto* text = dynamic_cast<const Widget*>(tip->getChildren().front().get());
            EXPECT_EQ(text ? text->getText() : "", textOf(Text::MapLevelTooLow));
        }
        EXPECT_EQ(findWidget(scene(), "starNumLabel") != nullptr, each.opens);
    }
}

// Back from a fight, the chapter's popup stands over the map, and the map takes no touch until it closes.
TEST_F(WorldMap, AfterAFightThePopupOwnsTheScreenUntilItCloses) {
    RaidScene* map = enter(RaidScene::scene(10));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->getcanTouch());
    ASSERT_TRUE(isOnShow("starNumLabel"));
    tapOn("map_30");
    run(1);
    EXPECT_EQ(shownText("Label_missionName"), "Peach Grove") << "still the first chapter's popup";
    tapOn("close_btn");
    run(0.3f);
    EXPECT_TRUE(map->getcanTouch());
    EXPECT_FALSE(isOnShow("starNumLabel"));
    tapOn("map_30");
    run(1);
    EXPECT_TRUE(isOnShow("starNumLabel"));
}

// A first win that opens an elite chapter shows the news, and the map waits for it to be looked at; the
// guide then leads on.
TEST_F(WorldMap, TheNewsOfAnEliteChapterOwnsTheMapUntilItIsLookedAt) {
    RaidScene* map = enter(RaidScene::scene(20, true));
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->getcanTouch());
    tapOn("map_30");
    run(1);
    EXPECT_FALSE(isOnShow("starNumLabel"));
    tapOn("look_btn");
    EXPECT_TRUE(map->getcanTouch());
    EXPECT_FALSE(isOnShow("look_btn"));
}

class CampaignTips : public support::GameStage {};

TEST_F(CampaignTips, ATipShowsItsNodeBesideASpaceAndItsLoneButtonCloses) {
    auto* content = Label::create("Made-up tip", 20);
    auto* tip = scene().add(anthorNewTipDlg::create(content));
    int closed = 0;
    tip->setCloseCallBack([&closed] { ++closed; });
    // It grows for 0.15 s.
    run(0.13f);
    const Widget& panel = widgetIn(scene(), "uiPanel");
    EXPECT_LT(panel.getScaleX(), 1) << "still growing";
    run(0.04f);
    EXPECT_EQ(panel.getScaleX(), 1);
    EXPECT_EQ(panel.getPosition(), Vec2(480, 270));
    EXPECT_EQ(shownText("singleLabel"), " ");
    EXPECT_EQ(content->getParent(), findWidget(scene(), "singleLabel"));
    EXPECT_FALSE(isOnShow("cancelButton"));
    EXPECT_EQ(widgetIn(scene(), "okButton").getPosition().x, 170);
    tapOn("okButton");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(findWidget(scene(), "singleLabel"), nullptr);
}

TEST_F(CampaignTips, TheNoticeTakesEveryTouchUntilItIsConfirmed) {
    auto* below = Panel::create(kScreenSize);
    below->setTouchable(true);
    scene().add(TouchGroup::create(below, 0));
    int taps = 0;
    whenTapped(*below, [&taps] { ++taps; });
    tap({100, 100});
    ASSERT_EQ(taps, 1);
    scene().add(RaidOutOf::create(), {}, 10);
    run(0.3f);
    tap({100, 100});
    tap({860, 440});
    EXPECT_EQ(taps, 1);
    tapOn("confirm_btn");
    EXPECT_EQ(findWidget(scene(), "confirm_btn"), nullptr);
    tap({100, 100});
    EXPECT_EQ(taps, 2);
}

// A cloud crosses the map at 50 points a second, and the next comes a minute after the one before.
TEST_F(WorldMap, ACloudCrossesAtFiftyPointsASecondAndTheNextComesAMinuteLater) {
    open();
    Widget& sky = widgetIn(scene(), "cloudPanel");
    ASSERT_EQ(sky.getChildren().size(), 1u);
    Node* cloud = sky.getChildren().front().get();
    const float start = cloud->getPositionX();
    run(10);
    EXPECT_NEAR(std::abs(cloud->getPositionX() - start), 500, 1);
    run(59 - 10 - 0.3f);
    EXPECT_TRUE(sky.getChildren().empty()) << "the first has crossed and the next is not due";
    run(1.5f);
    EXPECT_EQ(sky.getChildren().size(), 1u);
}

}  // namespace
