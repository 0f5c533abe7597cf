/*
 * Drives the escort screen and its report dialog in a staged scene, with the test playing the
 * server. A case usually puts up a fresh screen with a state reply, presses widgets found by name,
 * then answers or refuses the request and reads back texts, positions, toasts and the player's
 * purse. The helpers of the fixture build on one another: the grades panel and the look at a row
 * both press widgets of a screen that must already be open. Loops within a test share one player
 * and one scene, so values that a case depends on are set again before it opens its screen.
 */
#include <gmock/gmock.h>

#include "activity/escort/xiTianQuJing.h"
#include "activity/escort/zhanbaoDlg.h"
#include "kit/Screen.h"
#include "message/EscortMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

// The fixture gives kMe to the player, and a traveller counts as one's own only by having this id.
// kOther just has to differ from it.
constexpr int kMe = 7, kOther = 8;
/// Grade 1 runs 5 minutes, grade 5 fifteen.
constexpr int kGradeOneSeconds = 5 * 60, kGradeFiveSeconds = 15 * 60;

// Every case starts with user 7 at level 20. The level matters to the roulette test, where the pay
// shown is the grade's coefficient times 20.
class Escort : public support::GameStage {
protected:
    Escort() {
        player().setUserId(kMe);
        role().level = 20;
    }

    static RefPtr<QuJingPlayer> traveller(int userId, int grade, int secondsLeft) {
        auto each = makeRef<QuJingPlayer>();
        each->setUserId(userId);
        // The own-row flag follows from the id, so a test picks an own or a foreign row by the id
        // alone and the two cannot disagree.
        each->setIsMe(userId == kMe);
        each->setQujingId(grade);
        each->setRestTime(secondsLeft);
        each->setUserNick(formatText("player %d", userId));
        return each;
    }

    // An aggregate filled by position: road, escorts left, raids left, refreshes used. So {{}, 3,
    // 3, 10} is an empty road with ten refreshes used, and whatever is left out keeps its default.
    struct State {
        std::vector<RefPtr<QuJingPlayer>> road;
        int escortsLeft = 3, raidsLeft = 3, refreshesUsed = 0;
    };

    /// A new screen and its answer to the road it asks for on enter.
    static void open(const State& state) {
        // The old screen goes first, so that lookups by name from the scene's root can only find
        // widgets of the new one. This lets a loop call open once for each case.
        scene().removeAllChildren();
        scene().add(xiTianQuJing::create(xiTianQuJing::kNoFight));
        auto* reply = QujingInit::create();
        reply->setRestQuJingNum(state.escortsLeft);
        reply->setRestLanJieNum(state.raidsLeft);
        reply->setHasShuaXinNum(state.refreshesUsed);
        RefVector<QuJingPlayer> road(state.road.begin(), state.road.end());
        reply->setPlayersArr(road);
        answer(Msg::EscortState, reply);
        // Lets some frames pass after the reply before anything is read. The 0.2 s count towards
        // running countdowns, but are too short to take a whole second off them.
        run(0.2f);
    }

    // Gives the rows in child order, which the tests match index by index with the road they sent.
    // The pointers are borrowed from the scene and hold only until the next open clears it. A
    // child that is no Widget would come out as null.
    static std::vector<Widget*> rows() {
        std::vector<Widget*> found;
        for (const auto& child : widgetIn(scene(), "showPlayers").getChildren())
            found.push_back(dynamic_cast<Widget*>(child.get()));
        return found;
    }

    /// Opens the panel of the grades, lit on grade 3.
    static void openChoice() {
        press("start_btn");
        auto* choice = QuJIngSelectPanelInit::create();
        choice->setLastId(3);
        answer(Msg::EscortChoice, choice);
        run(0.2f);
    }

    static bool isToasted(Text text) {
        // Kept in a local because both ends of the search must come from the same vector; two
        // calls of toasts() could give iterators into two different ones.
        const std::vector<std::string> shown = toasts();
        return std::find(shown.begin(), shown.end(), textOf(text)) != shown.end();
    }

    /// Looks at the first row of the road, and the server tells of that player.
    static void lookAtFirstRow(int userId) {
        // The road must hold at least one row, as front() on an empty vector is undefined. The
        // temporary vector may die after this line, for the scene owns the row.
        press(widgetIn(*rows().front(), "player_btn"));
        auto* info = xitianQuJingLookInfo::create();
        info->setUserId(userId);
        info->setLevel(9);
        answer(Msg::EscortLookAtPlayer, info);
    }

    // Reads the glow under the grade's picture, so the grades panel has to be in the scene.
    static bool isLit(int grade) { return widgetIn(scene(), formatText("npcs/%d/guang", grade)).isVisible(); }
};

TEST_F(Escort, EachRowStandsAlongTheRoadByTheShareOfItsTimeRunOut) {
    const struct {
        int grade, secondsLeft;
        float x;
    } cases[] = {
        {1, kGradeOneSeconds, 0},        {1, kGradeOneSeconds / 2, 500}, {1, 0, 1000},
        {1, kGradeOneSeconds - 1, 3},    {5, kGradeFiveSeconds, 0},      {5, 1, 998},
        {5, kGradeFiveSeconds / 4, 750},
    };
    State state;
    for (const auto& each : cases) state.road.push_back(traveller(kOther, each.grade, each.secondsLeft));
    open(state);
    const std::vector<Widget*> road = rows();
    // Stops the test on a wrong count, because the loop below indexes cases by the row's number.
    ASSERT_EQ(road.size(), std::size(cases));
    for (size_t i = 0; i < road.size(); ++i) {
        EXPECT_EQ(road[i]->getPositionX(), cases[i].x)
            << "grade " << cases[i].grade << ", " << cases[i].secondsLeft;
        // The height is only held to a band from 70 to 280, so a row may stand anywhere within it.
        EXPECT_GE(road[i]->getPositionY(), 70) << i;
        EXPECT_LE(road[i]->getPositionY(), 280) << i;
    }
}

TEST_F(Escort, TheOwnRowIsDimAndCountsDownOnTheStartButton) {
    // The own row comes second, so a screen that took the first row for the player's would fail.
    // Its 125 s are the 02:05 expected on the button.
    open({{traveller(kOther, 2, 100), traveller(kMe, 3, 125)}});
    const std::vector<Widget*> road = rows();
    ASSERT_EQ(road.size(), 2u);
    EXPECT_TRUE(widgetIn(*road[0], "player_btn").isBright());
    EXPECT_FALSE(widgetIn(*road[1], "player_btn").isBright());
    EXPECT_EQ(widgetIn(*road[1], "nameLabel").getText(), "player 7");
    EXPECT_EQ(shownText("start_btn"), "02:05");
    EXPECT_FALSE(widgetIn(scene(), "start_btn").isTouchable());
    // The countdown's last second, then its end.
    run(124);
    EXPECT_EQ(shownText("start_btn"), "00:01");
    EXPECT_FALSE(widgetIn(scene(), "start_btn").isTouchable());
    run(1.05f);
    // The label ends as a single space, not as an empty text, and the button takes touches again
    // in the same step.
    EXPECT_EQ(shownText("start_btn"), " ");
    EXPECT_TRUE(widgetIn(scene(), "start_btn").isTouchable());
}

TEST_F(Escort, AnEscortRaidedTwiceOrOnesOwnCannotBeRaided) {
    const struct {
        int userId, timesRaided;
        const char* shown;
        bool raidable;
    } cases[] = {
        {kOther, 0, "0/2", true},  {kOther, 1, "1/2", true}, {kOther, 2, "2/2", false},
        {kOther, 3, "3/2", false}, {kMe, 0, "0/2", false},
    };
    for (const auto& each : cases) {
        open({{traveller(each.userId, 2, 100)}});
        press(widgetIn(*rows().front(), "player_btn"));
        auto* info = xitianQuJingLookInfo::create();
        info->setUserId(each.userId);
        info->setLevel(31);
        info->setZhanLi(4567);
        info->setCostCoin(890);
        info->setBeLanJieNum(each.timesRaided);
        answer(Msg::EscortLookAtPlayer, info);
        // The path starts at the panel, so that a label of the same name elsewhere on the screen
        // is not read by mistake.
        const auto label = [](const char* name) { return shownText(std::string("playerInfoPanel/") + name); };
        ASSERT_TRUE(widgetIn(scene(), "playerInfoPanel").isDrawn()) << each.timesRaided;
        EXPECT_EQ(label("beAttackNum"), each.shown);
        EXPECT_EQ(label("levelLabel"), "lv.31");
        EXPECT_EQ(label("playerZhanli"), "4567");
        EXPECT_EQ(label("lanjiejiangliLabel"), "890");
        const Widget& raid = widgetIn(scene(), "lanjie_btn");
        EXPECT_EQ(raid.isTouchable(), each.raidable) << each.userId << " raided " << each.timesRaided;
        EXPECT_EQ(raid.isBright(), each.raidable) << each.userId << " raided " << each.timesRaided;
    }
}

TEST_F(Escort, RaidsAndEscortsLeftAreCheckedBeforeAskingAndAtTheLast) {
    const struct {
        int left;
        // A count below zero has to act like zero. The case with 1 left follows one that toasted,
        // so the earlier toast must be gone from toasts() by then for the comparison below to
        // hold.
        bool sent;
    } cases[] = {{0, false}, {1, true}, {-1, false}};
    for (const auto& each : cases) {
        // The third value is the raids left, with escorts kept at 3. In the second loop the count
        // moves to the second place and becomes the escorts left, with raids at their default.
        open({{traveller(kOther, 2, 100)}, 3, each.left});
        press(widgetIn(*rows().front(), "player_btn"));
        auto* info = xitianQuJingLookInfo::create();
        info->setUserId(kOther);
        answer(Msg::EscortLookAtPlayer, info);
        // Made only after the look at the row, so the first action it holds comes from the raid
        // button and not from the requests before it.
        support::SentRequests sent;
        press("lanjie_btn");
        run(kFrame);
        // The test for empty must come first, since front() may not be called on an empty list,
        // and a refused press is expected to leave it empty.
        EXPECT_EQ(!sent.actions().empty() && sent.actions().front() == int(Msg::EscortIntercept), each.sent)
            << "raids left " << each.left;
        EXPECT_EQ(isToasted(Text::NoInterceptionsLeft), !each.sent) << "raids left " << each.left;
    }
    for (const auto& each : cases) {
        open({{}, each.left});
        support::SentRequests sent;
        press("start_btn");
        run(kFrame);
        EXPECT_EQ(!sent.actions().empty() && sent.actions().front() == int(Msg::EscortChoice), each.sent)
            << "escorts left " << each.left;
        EXPECT_EQ(isToasted(Text::NoEscortsLeft), !each.sent) << "escorts left " << each.left;
    }
}

TEST_F(Escort, TheRefreshIsFreeWhileOneIsLeftAndThenCostsTwoMoreEachTime) {
    const struct {
        int used, yuanbao;
        const char* freeShown;
        int price;  // 0: no question
        bool sent;
    } cases[] = {
        {9, 0, "1", 0, true},  {10, 2, "0", 2, true},  {10, 1, "0", 2, false},
        {12, 6, "0", 6, true}, {12, 5, "0", 6, false}, {0, 0, "10", 0, true},
    };
    for (const auto& each : cases) {
        player().setYuanbao(each.yuanbao);
        open({{}, 3, 3, each.used});
        openChoice();
        EXPECT_EQ(shownText("mianfeiNum"), formatText(Text::FreeRefreshes, std::stoi(each.freeShown)));
        support::SentRequests sent;
        press("shuaxin_btn");
        run(0.3f);
        // The question comes up even when the purse is too small; the purse is checked only after
        // OK. That is why the cases of 1 and 5 yuanbao also find the dialog and press its button.
        if (each.price > 0) {
            EXPECT_TRUE(sent.actions().empty()) << each.used;
            ASSERT_NE(findWidget(scene(), "contentLabel"), nullptr) << each.used;
            EXPECT_EQ(shownText("contentLabel"), formatText(Text::ConfirmEscortRefresh, each.price));
            press("okButton");
            run(kFrame);
        }
        EXPECT_EQ(!sent.actions().empty() && sent.actions().front() == int(Msg::EscortRefresh), each.sent)
            << each.used << " used, " << each.yuanbao << " yuanbao";
        // The purse stays whole even when the request went out, because the cost is taken from the
        // server's reply. Here no reply is given.
        EXPECT_EQ(player().getYuanbao(), each.yuanbao) << "nothing is taken before the reply";
        if (!each.sent) {
            EXPECT_TRUE(isToasted(Text::TooLittleYuanbao));
        }
    }
}

TEST_F(Escort, ARefusedRefreshSetOutOrRaidCostsNothingAndChangesNothingOnShow) {
    const struct {
        const char* what;
        std::function<void()> ask;
        Msg id;
    } refusals[] = {
        {"refresh", [] { openChoice(), press("shuaxin_btn"); }, Msg::EscortRefresh},
        {"setting out", [] { openChoice(), press("startYunbao_btn"); }, Msg::EscortStart},
        {"raid", [] { lookAtFirstRow(kOther), press("lanjie_btn"); }, Msg::EscortIntercept},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        player().setYuanbao(100);
        // No refresh is used yet, so the count of free ones must still read 10 after the refusal.
        open({{traveller(kOther, 2, 100)}, 3, 3, 0});
        const support::SentRequests sent;
        each.ask();
        ASSERT_THAT(sent.actions(), testing::Contains(int(each.id)));
        refuse(each.id, kRefusal);
        run(0.2f);
        EXPECT_EQ(player().getYuanbao(), 100);
        EXPECT_EQ(shownText("qujingNum"), "3");
        EXPECT_EQ(shownText("lanjieNum"), "3");
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
        // The raid case never opens the grades panel, so there is no glow or free count of it to
        // compare.
        if (each.id != Msg::EscortIntercept) {
            EXPECT_TRUE(isLit(3)) << "the grade lit before";
            EXPECT_EQ(shownText("mianfeiNum"), formatText(Text::FreeRefreshes, 10));
        }
    }
}

TEST_F(Escort, TheRouletteRunsOnToItsGradeAndRefusesARefreshTillItStops) {
    const struct {
        int grade;
        float stillRunningAt, stoppedBy;
    } cases[] = {{5, 3.7f, 3.9f}, {1, 3.05f, 3.25f}};
    for (const auto& each : cases) {
        player().setYuanbao(100);
        open({{}, 3, 3, 0});
        openChoice();
        press("shuaxin_btn");
        auto* draw = QuJingRefreshInfo::create();
        draw->setNewId(each.grade);
        // The reply's figure is what counts: 4 yuanbao go, 100 to 96, although the screen showed
        // free refreshes left. Purse and free count change at once, before the roulette stops.
        draw->setYuanbaoNum(each.grade == 5 ? 4 : 0);
        draw->setHasShuaXinNum(1);
        answer(Msg::EscortRefresh, draw);
        EXPECT_EQ(player().getYuanbao(), each.grade == 5 ? 96 : 100);
        EXPECT_EQ(shownText("mianfeiNum"), formatText(Text::FreeRefreshes, 9));

        // Finer frames than the game's, for a timer fires on the first frame after it is due.
        constexpr float kFineFrame = 1.f / 1000;
        // Starts after the first refresh was answered, so it holds only the two later presses. The
        // exact match at the end then also proves that the press made during the run was dropped
        // and not sent late.
        support::SentRequests sent;
        run(each.stillRunningAt, kFineFrame);
        press("shuaxin_btn");
        run(kFrame);
        EXPECT_TRUE(sent.actions().empty()) << "grade " << each.grade << " at " << each.stillRunningAt;
        run(each.stoppedBy - each.stillRunningAt, kFineFrame);
        for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(isLit(grade), grade == each.grade) << grade;
        const xiTianQuJingConfig& config = *tables().getQujingDictionary().get(each.grade);
        // The factor 20 is the level that the fixture gives the role, so the pay shown is that of
        // the grade the roulette stopped on.
        EXPECT_EQ(shownText("jiangliLabel_1"), std::to_string(config.getMoneyCoe() * 20));
        EXPECT_EQ(shownText("jiangliLabel_2"), std::to_string(config.getswCoe() * 20));
        press("shuaxin_btn");
        run(kFrame);
        EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::EscortRefresh))) << "grade " << each.grade;
    }
}

TEST_F(Escort, EachGradesCardStandsOverItsPicture) {
    open({});
    openChoice();
    // Places for grades 1 to 5, hence the index grade - 1. The steps alternate between 86 and 87,
    // so they can't be replaced by one whole step.
    const float xs[] = {140, 226, 313, 399, 486};
    for (int grade = 1; grade <= 5; ++grade) {
        press(formatText("npcs/%d", grade));
        run(kFrame);
        Widget& card = widgetIn(scene(), "npcInfoPanel");
        EXPECT_TRUE(card.isDrawn()) << grade;
        EXPECT_EQ(card.getPositionX(), xs[grade - 1]) << grade;
        for (int each = 1; each <= 5; ++each)
            EXPECT_EQ(widgetIn(card, formatText("npcName_%d", each)).isVisible(), each == grade) << grade;
    }
}

// The panel stands to the right of the row looked at, or to its left where the screen has no room, and
// 80 below it.
TEST_F(Escort, ThePlayersPanelStandsBesideTheRowLookedAt) {
    const struct {
        int secondsLeft;
        bool onTheRight;
    } cases[] = {{kGradeOneSeconds, true}, {kGradeOneSeconds / 2, true}, {0, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsLeft);
        open({{traveller(kOther, 1, each.secondsLeft)}});
        lookAtFirstRow(kOther);
        const Widget& panel = widgetIn(scene(), "playerInfoPanel");
        ASSERT_TRUE(panel.isDrawn());
        // World boxes make row and panel comparable even if their parents are placed or scaled
        // differently.
        const Rect row = rows().front()->getWorldBox(), box = panel.getWorldBox();
        if (each.onTheRight) {
            EXPECT_NEAR(box.x, row.right(), 0.5f);
        } else {
            EXPECT_NEAR(box.right(), row.x, 0.5f);
        }
        EXPECT_NEAR(
            box.y, row.y - 80 * panel.getParent()->getWorldBox().height / panel.getParent()->getSize().height,
            0.5f);
        tapOn("playerInfoClose_btn");
        // Closing only hides the panel, so the reference taken before stays valid. The row's
        // button, dimmed for the player's own row elsewhere, must be bright afterwards.
        EXPECT_FALSE(panel.isDrawn());
        EXPECT_TRUE(widgetIn(*rows().front(), "player_btn").isBright());
    }
}

// The escort that sets out stands at the start of the road, dim, and its time runs on the start button.
TEST_F(Escort, AnEscortThatSetsOutStandsAtTheStartAndCountsItsWholeTime) {
    role().setUserNick("Tang Sanzang");
    open({{traveller(kOther, 2, 100)}});
    openChoice();
    support::SentRequests sent;
    press("startYunbao_btn");
    auto* start = qujingStartInfo::create();
    // The panel had grade 3 lit, but the reply names 5, and the picture and the 15:00 must follow
    // the reply.
    start->setId(5);
    start->setHasQujingNum(1);
    answer(Msg::EscortStart, start);
    // After the start is accepted the screen asks for the road again. That second request stays
    // unanswered here, so the own row below comes from the start reply alone.
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::EscortStart), int(Msg::EscortState)));
    Widget* own = findWidget(scene(), "showPlayers/ownEscort");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getPositionX(), 0);
    EXPECT_EQ(widgetIn(*own, "nameLabel").getText(), "Tang Sanzang");
    const auto& button = widgetIn<Button>(*own, "player_btn");
    EXPECT_FALSE(button.isBright());
    EXPECT_EQ(button.getImage(), "xitianqujing/five_5_normal.png");
    EXPECT_EQ(shownText("start_btn"), "15:00");
    EXPECT_FALSE(widgetIn(scene(), "start_btn").isTouchable());
    EXPECT_FALSE(widgetIn(scene(), "selectNpcPanel").isDrawn());
}

TEST_F(Escort, TheReportShowsItsGradeAndPayAndItsOkAloneClosesIt) {
    for (int grade = 1; grade <= 5; ++grade) {
        SCOPED_TRACE(grade);
        scene().removeAllChildren();
        // The callback holds a reference to this counter, so the dialog must be gone before the
        // pass ends. OK removes it, as the last check of the pass confirms.
        int oked = 0;
        scene().add(zhanbaoDlg::create(grade, 1200, 34))->setOkCallback([&oked] { ++oked; });
        run(0.3f);
        for (int each = 1; each <= 5; ++each)
            EXPECT_EQ(isOnShow(formatText("label_%d", each)), each == grade) << each;
        EXPECT_EQ(shownText("jinbiNum"), "1200");
        EXPECT_EQ(shownText("shengwangNum"), "34");
        EXPECT_EQ(widgetIn(scene(), "uiPanel").getPosition(), Vec2(480, 270));
        EXPECT_FALSE(isOnShow("closeButton"));
        tapOn("okButton");
        EXPECT_EQ(oked, 1);
        EXPECT_EQ(findWidget(scene(), "jinbiNum"), nullptr);
    }
}

// Our server pays the report's own figures; the screen credits the claim's reply, whatever it holds.
TEST_F(Escort, AFinishedEscortsReportClaimsThePayOfTheReply) {
    player().setGold(100);
    player().setShengwanZhi(5);
    player().setshengwanBi(6);
    scene().removeAllChildren();
    scene().add(xiTianQuJing::create(xiTianQuJing::kNoFight));
    auto* state = QujingInit::create();
    // Built by hand, since the helper's state carries no reward to report.
    state->setRestQuJingNum(2);
    state->setHasReward(true);
    state->setNpcId(4);
    state->setCoin(3000);
    state->setshengWang(40);
    answer(Msg::EscortState, state);
    run(0.3f);
    ASSERT_EQ(shownText("jinbiNum"), "3000");
    EXPECT_TRUE(isOnShow("label_4"));
    support::SentRequests sent;
    press("okButton");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ClaimEscortReward)));
    auto* pay = quJingReward::create();
    pay->setNpcId(4);
    // Set apart from the 3000 and 40 of the report, so that paying from the wrong source shows:
    // gold must reach 100 + 2500 = 2600, not 3100. The 30 is added to two balances, 5 to 35 and 6
    // to 36.
    pay->setCoin(2500);
    pay->setshengWang(30);
    answer(Msg::ClaimEscortReward, pay);
    EXPECT_EQ(player().getGold(), 2600);
    EXPECT_EQ(player().getShengwanZhi(), 35);
    EXPECT_EQ(player().getshengwanBi(), 36);
}

TEST_F(Escort, ARefusedClaimPaysNothing) {
    player().setGold(100);
    scene().removeAllChildren();
    scene().add(xiTianQuJing::create(xiTianQuJing::kNoFight));
    auto* state = QujingInit::create();
    state->setHasReward(true);
    state->setNpcId(1);
    state->setCoin(3000);
    answer(Msg::EscortState, state);
    run(0.3f);
    press("okButton");
    // The report promised 3000, yet the gold must stay at 100, so nothing may be credited on
    // pressing OK.
    refuse(Msg::ClaimEscortReward, "Nothing to claim.");
    EXPECT_THAT(toasts(), testing::Contains("Nothing to claim."));
    EXPECT_EQ(player().getGold(), 100);
}

// Our server names the grade drawn last, 1 to 5; a grade it never names lights none.
TEST_F(Escort, TheGradesPanelLightsTheGradeNamedAndNoneForAnyOther) {
    // Both ends of the range and the value just outside each. For 0 and 6 the panel must still
    // open, only with no grade lit.
    for (const int named : {0, 1, 5, 6}) {
        SCOPED_TRACE(named);
        open({});
        press("start_btn");
        auto* choice = QuJIngSelectPanelInit::create();
        choice->setLastId(named);
        answer(Msg::EscortChoice, choice);
        run(0.2f);
        ASSERT_TRUE(widgetIn(scene(), "selectNpcPanel").isDrawn());
        for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(isLit(grade), grade == named) << grade;
    }
}

// Both clouds drift a screen in 5 s; the first jumps back two screens after one, the second after two.
TEST_F(Escort, TheCloudsDriftAScreenInFiveSecondsAndJumpBackInTurn) {
    open({});
    const float near = widgetIn(scene(), "yun_1").getPositionX();
    const float far = widgetIn(scene(), "yun_2").getPositionX();
    run(2.5f);
    // 2.5 s are half of the 5 s for a screen, so half of its 960, which is 480.
    EXPECT_NEAR(widgetIn(scene(), "yun_1").getPositionX(), near - 480, 2);
    EXPECT_NEAR(widgetIn(scene(), "yun_2").getPositionX(), far - 480, 2);
    run(5);
    // After 7.5 s each cloud has drifted 1440. The first has passed one screen and jumped by 1920,
    // so it stands at -1440 + 1920 = +480. The second jumps only after 1920 and is still at -1440.
    EXPECT_NEAR(widgetIn(scene(), "yun_1").getPositionX(), near + 480, 2);
    EXPECT_NEAR(widgetIn(scene(), "yun_2").getPositionX(), far - 1440, 2);
}

}  // namespace
