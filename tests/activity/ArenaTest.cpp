/*
 * Checks the arena screen: the cool-down and its paid clearing, the opponents' panels, the
 * rewards, the limits on fighting and the result shown after a fight. Each test puts up a new
 * screen, answers its request with a standing, and then reads labels or presses a challenge.
 * openWith sets no cool-down and waits until challenges are open, while open takes a cool-down and
 * returns within its first second, for tests that follow the countdown. What a fight or a clearing
 * costs is read from the player's own record.
 */
#include <gmock/gmock.h>

#include "activity/arena/JingJiChangScene.h"
#include "data/Item.h"
#include "data/Text.h"
#include "dialog/Dialogs.h"
#include "kit/Screen.h"
#include "message/ArenaMessages.h"
#include "message/Records.h"
#include "tests/support/GameStage.h"
#include "user/UserInfo.h"

namespace {
using namespace tarno;

class Arena : public support::GameStage {
protected:
    // High enough to fight: level 1 is turned away and level 2 is not.
    Arena() { role().level = 20; }

    /// The arena, told of these opponents by rank and these rewards by kind and number.
    static void openWith(const std::vector<int>& ranks, const std::vector<std::pair<int, int>>& rewards = {},
                         int fightsLeft = 5, std::optional<bool> afterFight = {}) {
        // Clears the screen before, so that a test may call this repeatedly and look-ups by name
        // meet the new screen alone.
        scene().removeAllChildren();
        scene().add(JingJiChangScene::create(afterFight));
        auto* standing = JingJiChangInfo::create();
        standing->setTodayRestNum(fightsLeft);
        standing->setTotalNum(10);
        // The rank 77 and the 3 wins in a row are the numbers that the victory notice is expected
        // to name.
        standing->setPaiMing(77);
        standing->setLianshengNum(3);
        RefVector<JingJiChangEnemy> enemies;
        for (const int rank : ranks) {
            auto* enemy = enemies.emplace_back(JingJiChangEnemy::create()).get();
            // Everything about an opponent follows from the rank, so a test can work out a panel
            // from it: rank 31 gives "Rival 31", level 15 by integer division, and a strength of
            // 3100.
            enemy->setPaiMing(rank);
            enemy->setNick(formatText("Rival %d", rank));
            enemy->setGrade(rank / 2);
            enemy->setZhanLi(rank * 100);
        }
        standing->setEnemyArray(enemies);
        standing->setJiangliArr(recordsOf<jiangjichangReward>(rewards, &jiangjichangReward::setRewardTag,
                                                              &jiangjichangReward::setRewardNum));
        answer(Msg::ArenaState, standing);
        // With no cool-down, the challenges open when the countdown first tells that it is over.
        run(1);
    }
    // Indexes 0 to 3 are the panels enemy_1 to enemy_4, and 4 is the player's own. The path ends
    // in a slash so that a widget's name can be added directly.
    static std::string row(int index) {
        return index == 4 ? "tiaozhanPanel/myPanel/" : formatText("tiaozhanPanel/enemy_%d/", index + 1);
    }

    /// Taps the first challenge: true when it goes ahead, false when it asks to clear the cool-down first, a
    /// question that it then leaves unanswered.
    static bool challengeGoesAhead() {
        press("enemy_1/tiaozhan_btn");
        run(kFrame);
        // Other dialogs have a label of this name too, so the walk goes up the parents until it
        // meets the question's dialog, or ends at null when there is none.
        Node* question = findWidget(scene(), "contentLabel");
        while (question && !dynamic_cast<OperaHintDialog*>(question)) question = question->getParent();
        // Taken away so that a later call in the same test can press the challenge again and will
        // not mistake the old question for a new one.
        if (question) question->removeFromParent();
        return !question;
    }

    // The cool-down is in milliseconds: 125'000 shows as 2 minutes 5 seconds. The 0.3 s run at the
    // end is shorter than one step of the countdown, so the label still shows the full time when
    // this returns.
    static void open(int coolingMillis) {
        scene().removeAllChildren();
        scene().add(JingJiChangScene::create());
        auto* standing = JingJiChangInfo::create();
        standing->setColdTime(coolingMillis);
        standing->setTodayRestNum(5);
        standing->setTotalNum(10);
        RefVector<JingJiChangEnemy> enemies;
        enemies.emplace_back(JingJiChangEnemy::create())->setPaiMing(40);
        standing->setEnemyArray(enemies);
        answer(Msg::ArenaState, standing);
        run(0.3f);
    }
};

TEST_F(Arena, TheCooldownCountsDownFromTheRepliesMillisecondsAndClearingNeedsElevenYuanbao) {
    // One yuanbao too few and exactly enough. With 10 the confirmation sends nothing and the 10
    // remain; with 11 the request goes out and the reply leaves 0.
    const struct {
        int yuanbao;
        bool sent;
    } cases[] = {{10, false}, {11, true}};
    for (const auto& each : cases) {
        player().setYuanbao(each.yuanbao);
        open(125'000);
        EXPECT_EQ(shownText("cdTimeLabel"), formatText(Text::Countdown, 2, 5));
        support::SentRequests sent;
        press("enemy_1/tiaozhan_btn");
        run(0.3f);
        // During the cool-down a challenge only brings up the question; nothing goes to the server
        // before it is confirmed.
        EXPECT_TRUE(sent.actions().empty());
        ASSERT_EQ(shownText("contentLabel"), formatText(Text::ClearCooldown, 20));
        press("okButton");
        EXPECT_EQ(!sent.actions().empty(), each.sent) << each.yuanbao;
        // A reply is given only where a request went out.
        if (each.sent) answer(Msg::ClearArenaCooldown, KavInteger::create(11));
        run(0.2f);
        EXPECT_EQ(player().getYuanbao(), each.sent ? each.yuanbao - 11 : each.yuanbao);
    }
}

// The countdown tells of 00:00 first as one more second gone, and as over only on the second after.
TEST_F(Arena, ChallengesOpenOnlyOnTheSecondAfterTheCountdownFirstShowsNoTimeLeft) {
    const struct {
        const char* what;
        // Each way ends with 00:00 on show and the challenge still closed. The first waits 0.3 s
        // in open and 124.9 s more, 125.2 s in all: the 125th second has brought the label to
        // zero, and the next, which opens the challenges, is 0.8 s away.
        std::function<void()> cool;
    } cases[] = {
        {"a cool-down waited out", [] { open(125'000), run(124.9f); }},
        {"no cool-down", [] { open(0); }},
        {"a cool-down bought off",
         [] {
             player().setYuanbao(11);
             open(60'000);
             press("enemy_1/tiaozhan_btn");
             run(0.3f);
             press("okButton");
             answer(Msg::ClearArenaCooldown, KavInteger::create(11));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.cool();
        EXPECT_EQ(shownText("cdTimeLabel"), formatText(Text::Countdown, 0, 0));
        // This try takes one frame and removes its question, so the second try, a second later,
        // starts with no dialog in the way.
        EXPECT_FALSE(challengeGoesAhead()) << "00:00 as the countdown starts or reaches it";
        run(1);
        EXPECT_TRUE(challengeGoesAhead());
    }
}

TEST_F(Arena, ARefusedChallengeOrClearingCostsNothingAndChangesNothingOnShow) {
    const struct {
        const char* what;
        int coolingMillis;
        std::function<void()> ask;
    } refusals[] = {
        {"challenge", 0,
         [] {
             // The challenge goes once the fight-start animation has played.
             const support::SentRequests sent;
             press("enemy_1/tiaozhan_btn");
             // Waits frame by frame and stops at the first request. The limit of 300 frames turns
             // an animation that never ends into a failed assertion instead of an endless loop.
             for (int frame = 0; frame < 300 && sent.actions().empty(); ++frame) run(kFrame);
             // A failed assertion here leaves only the lambda; the checks that follow the call to
             // ask still run.
             ASSERT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ArenaFight)));
             refuse(Msg::ArenaFight, kRefusal);
         }},
        {"clearing", 60'000,
         [] {
             press("enemy_1/tiaozhan_btn");
             run(0.3f);
             press("okButton");
             refuse(Msg::ClearArenaCooldown, kRefusal);
         }},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        player().setYuanbao(11);
        player().setShengwanZhi(7);
        open(each.coolingMillis);
        // Without a cool-down this second opens the challenges, which the first case needs. With
        // 60 seconds to go it only shortens the countdown.
        run(1);
        each.ask();
        EXPECT_EQ(player().getYuanbao(), 11);
        EXPECT_EQ(player().getShengwanZhi(), 7);
        EXPECT_EQ(shownText("fightCountLabel"), "10/5");
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
        // After a refused challenge the next one may go ahead at once. After a refused clearing
        // the question must come again, and the label must still show time left.
        EXPECT_EQ(challengeGoesAhead(), each.coolingMillis == 0) << "the cool-down runs on as it was";
        if (each.coolingMillis) {
            EXPECT_NE(shownText("cdTimeLabel"), formatText(Text::Countdown, 0, 0));
        }
    }
}

// Our server sends the player's entry fifth, always: the first four are the opponents, in the reply's order.
TEST_F(Arena, EachRankStandsInItsPanelAndTheFifthIsThePlayersOwn) {
    // The ranks are deliberately out of order, so panels sorted by rank would fail.
    openWith({12, 9, 31, 4, 40});
    const int ranks[] = {12, 9, 31, 4, 40};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(shownText(row(index) + "Label_paiming"), std::to_string(ranks[index]));
        EXPECT_EQ(shownText(row(index) + "heroName"), formatText("Rival %d", ranks[index]));
        EXPECT_EQ(widgetIn(scene(), row(index) + "heroName").getColor(), Color(0, 255, 255));
        EXPECT_EQ(shownText(row(index) + "LevelLabel"), formatText("lv.%d", ranks[index] / 2));
        EXPECT_EQ(shownText(row(index) + "Label_zhanli"), std::to_string(ranks[index] * 100));
        // The player's own panel shows no challenge button.
        EXPECT_EQ(isOnShow(row(index) + "tiaozhan_btn"), index < 4);
    }
    EXPECT_EQ(shownText("fightCountLabel"), "10/5");
}

TEST_F(Arena, FewerOpponentsLeaveTheLaterPanelsAsLaidOut) {
    // An empty reply shows what the panels hold when nothing fills them. Three opponents then fill
    // indexes 0 to 2, and both the fourth panel and the player's own must still match that.
    openWith({});
    const std::string laidOut = shownText(row(3) + "Label_paiming");
    const bool ownShown = isOnShow(row(4) + "Label_paiming");
    openWith({12, 9, 31});
    EXPECT_EQ(shownText(row(2) + "Label_paiming"), "31");
    EXPECT_EQ(shownText(row(3) + "Label_paiming"), laidOut);
    EXPECT_EQ(isOnShow(row(4) + "Label_paiming"), ownShown);
}

// Our server pays gold, prestige and then two items; by the rules the item slots belong to the third and
// fourth entries alone, and yuanbao and stamina show nowhere.
TEST_F(Arena, TheRewardsShowGoldAndPrestigeWhereverTheyStandAndItemsOnlyThirdAndFourth) {
    openWith({});
    const std::string secondSlot = shownText("extraAdd_2_Label");
    // Each number is the entry's place in the reply, so a label tells which entry it was filled
    // from. The third entry fills the first slot. The fourth is prestige, so the second slot keeps
    // its layout text, and the spirit stones in first and fifth place show nowhere. Gold is found
    // although it stands last.
    openWith({}, {{Item::SpiritStone, 1},
                  {RewardId::Yuanbao, 2},
                  {Item::StrengthenStone, 3},
                  {RewardId::Prestige, 4},
                  {Item::SpiritStone, 5},
                  {RewardId::Gold, 6}});
    EXPECT_EQ(shownText("jianbi_Label"), "6");
    EXPECT_EQ(shownText("shengwang_Label"), "4");
    EXPECT_EQ(shownText("extraAdd_1_Label"), "3");
    EXPECT_EQ(widgetIn<ImageView>(scene(), "extraAdd_1_tag").getImage(),
              FileUtils::generateNormalItemIconImgPath(Item::StrengthenStone));
    EXPECT_EQ(shownText("extraAdd_2_Label"), secondSlot) << "the fourth entry is prestige";
}

TEST_F(Arena, NoFightLeftIsOfferedOnlyWithAnAllowanceAndALevelOneRoleIsTurnedAway) {
    // The allowance matters only when no fight is left: 0 gives a toast and 1 offers to buy a
    // fight. With one fight left, an allowance of 0 does not stop the challenge. The level is
    // tried at 1 and at 2, the lowest that may fight.
    const struct {
        int level, fightsLeft, allowance;
        std::string toast, notice;
        bool plays;
    } cases[] = {
        {1, 5, 1, textOf(Text::ArenaLevelTooLow), "", false},
        {2, 5, 1, "", "", true},
        {20, 0, 0, textOf(Text::NoArenaFights), "", false},
        {20, 0, 1, "", formatText(Text::BuyArenaFight, 20), false},
        {20, 1, 0, "", "", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << ", " << each.fightsLeft << " left, "
                                        << each.allowance << " allowed");
        role().level = each.level;
        auto vip = makeRef<userVipPrivilateInfo>();
        vip->setJingjichangNum(each.allowance);
        player().setVipInfo(vip);
        openWith({40}, {}, each.fightsLeft);
        support::SentRequests sent;
        press(row(0) + "tiaozhan_btn");
        run(0.2f);
        if (!each.toast.empty()) {
            EXPECT_THAT(toasts(), testing::Contains(each.toast));
        }
        const Widget* notice = findWidget(scene(), "contentLabel");
        EXPECT_EQ(notice ? notice->getText() : "", each.notice);
        // The fight-start animation plays before the challenge is sent.
        run(3);
        // The offer to buy is left unanswered, so that case must send nothing either.
        EXPECT_EQ(!sent.actions().empty(), each.plays);
    }
}

TEST_F(Arena, AfterAFightTheResultTellsTheNewRankOrTheLoss) {
    // The last argument says how the fight ended: true for a win, false for a loss. Left out, as
    // in the other tests, it stands for a visit without a fight before it.
    openWith({40}, {}, 5, true);
    EXPECT_EQ(shownText("contentLabel"), formatText(Text::ArenaVictory, 77, 3));
    EXPECT_TRUE(isOnShow("tag_vectory"));
    EXPECT_FALSE(isOnShow("tag_fail"));
    EXPECT_TRUE(isOnShow("jiangliPanel"));
    EXPECT_EQ(widgetIn(scene(), "jianbianBar").getPositionY(), 264);
    openWith({40}, {}, 5, false);
    EXPECT_EQ(shownText("contentLabel"), textOf(Text::ArenaDefeat));
    EXPECT_FALSE(isOnShow("tag_vectory"));
    EXPECT_TRUE(isOnShow("tag_fail"));
    EXPECT_FALSE(isOnShow("jiangliPanel"));
    // With the reward panel hidden the bar stands 26 lower than after a win, at 238 instead of
    // 264.
    EXPECT_EQ(widgetIn(scene(), "jianbianBar").getPositionY(), 238);
}

}  // namespace
