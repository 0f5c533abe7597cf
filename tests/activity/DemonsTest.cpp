/*
 * Plays the demon hunt screen through its two halves: the gourds that fill with souls, and the
 * search, fight and purchase of a demon. open() builds the screen and gives it its state;
 * findDemon() goes on to the hunting view and has a demon found there. A fight's outcome reaches
 * the screen as a report at its creation, so openAfterLoss() needs a demon found beforehand.
 * Requests are answered or refused by hand, and the checks read labels, bars and the player's
 * purse.
 */
#include <gmock/gmock.h>

#include "activity/demons/ZhuoYao.h"
#include "data/Text.h"
#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "message/DemonMessages.h"
#include "message/FightMessages.h"
#include "tests/support/GameStage.h"
#include "ui/UIUtils.h"

namespace {
using namespace tarno;

class Demons : public support::GameStage {
protected:
    /// The screen, told that the player holds these souls; after a fight, given its report.
    static void open(int souls, FightReceiveInfo* report = nullptr) {
        scene().removeAllChildren();
        scene().add(ZhuoYao::create(report));
        auto* state = zhuoyaoChuShiInfo::create();
        state->setyaopoNum(souls);
        // Five searches are left at the start; the search test counts one off and expects 4.
        state->setXunyaoNum(5);
        state->setZhuoyaoNum(5);
        // The state is an answer to the screen's own opening, so the screen has to be in the scene
        // first.
        answer(Msg::DemonState, state);
        run(0.5f);
    }

    /// Finds a demon through the eye, as a fight's screen needs one.
    static void findDemon(int id) {
        // Enough for the eye's price of 20, which the answer below takes off. Tests that need a
        // certain sum must set it after this call.
        player().setYuanbao(100);
        open(0);
        press("runtoZY_btn");
        // The hunting view needs its time to come in before its buttons are pressed.
        run(1);
        press("qianliyan_btn");
        run(0.3f);
        press("okButton");
        auto* found = zhuoyaoXunYao::create();
        found->setId(id);
        found->setZhanLi(1200);
        // The demon found has to outlast this screen: openAfterLoss() throws the screen away and
        // builds another, which still offers to sell that demon.
        answer(Msg::DemonSearch, found);
    }
    static void openAfterLoss(int souls) {
        auto* report = FightReceiveInfo::create();
        // A report of a lost fight is what makes the new screen offer the demon for sale.
        report->setIsVictory(false);
        open(souls, report);
    }
    /// The demon's picture has left its panel for the gourd, which swallows it.
    static bool capturePlays() {
        // Texture and region are compared together, since several pictures may share one texture.
        const Picture gourd = Picture::named("zhuoyao/zi_hulu_shouyao.png");
        const bool swallowed =
            std::ranges::any_of(scene().getChildren()[0]->getChildren(), [&](const auto& child) {
                const auto* sprite = dynamic_cast<const Sprite*>(child.get());
                return sprite && sprite->getPicture().texture == gourd.texture &&
                       sprite->getPicture().region == gourd.region;
            });
        return swallowed && !isOnShow("Panel_yaoguai");
    }
    static int firstDemon() { return tables().getZhuoYaoNpcDictionary().values().front()->getId(); }

    // The parts have the same names in every gourd, so the path must go through the numbered
    // panel. It ends in a slash, ready for the part's name.
    static std::string gourd(int number) { return formatText("ScrollView_hulu/Panel_huluItem_%d/", number); }
    static int barOf(std::string_view path) { return widgetIn<LoadingBar>(scene(), path).getPercent(); }
    // A gourd that can be pressed but does not glow, or the reverse, does not count as claimable.
    static bool claimable(int number) {
        return widgetIn(scene(), gourd(number) + "hulu_btn").isTouchable() &&
               widgetIn(scene(), gourd(number) + "hulu_guang").isVisible();
    }
};

// The steps are 4, 6, 7, 8, 9, 10, 11, 12 and 13 souls: a gourd is full at 4, 10, 17 ... 80 in all.
TEST_F(Demons, EachGourdFillsAtItsRunningSumAndTheNextShowsTheRest) {
    // The percentage is cut, not rounded. With 16 souls, 10 fill the first two gourds and 6 of 7
    // are left: 85.7 becomes 85. With 79, eight gourds take 67 and 12 of 13 are left, which gives
    // 92.
    const struct {
        int souls;
        int full;
        std::string counter;
        int percent;
    } cases[] = {
        {3, 0, "3/4", 75},  {4, 1, "0/6", 0},  {9, 1, "5/6", 83},    {10, 2, "0/7", 0},
        {16, 2, "6/7", 85}, {17, 3, "0/8", 0}, {79, 8, "12/13", 92}, {80, 9, "13/13", 100},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.souls);
        open(each.souls);
        for (int number = 1; number <= 9; ++number) {
            EXPECT_EQ(claimable(number), number <= each.full) << "gourd " << number;
            if (number <= each.full) {
                EXPECT_EQ(barOf(gourd(number) + "LoadingBar_1"), 100) << number;
            }
        }
        // Once all nine are full there is no tenth to show, so the ninth stays on display with
        // 13/13.
        const int next = std::min(each.full + 1, 9);
        EXPECT_EQ(shownText(gourd(next) + "Label_hunpoNum"), each.counter);
        EXPECT_EQ(barOf(gourd(next) + "LoadingBar_1"), each.percent);
        // The side panel repeats the counter and bar of the gourd now filling, and takes its title
        // from texts numbered on from FirstGourd.
        EXPECT_EQ(shownText("Panel_hulujiangli/slider_num"), each.counter);
        EXPECT_EQ(barOf("Panel_hulujiangli/LoadingBar_2"), each.percent);
        EXPECT_EQ(shownText("Panel_hulujiangli/Label_title"),
                  ConfigUtils::getLanguagebyId(static_cast<int>(Text::FirstGourd) + next - 1));
        EXPECT_EQ(shownText("Label_yaopoNum_scene_1"), formatText(Text::DemonSoulsHeld, each.souls));
    }
}

// Our server spends a gourd's own step; the screen takes off what the reply says was spent.
TEST_F(Demons, AClaimedGourdTakesOffTheSoulsThatTheReplySpent) {
    // Eleven souls fill the first two gourds, 4 + 6, with one over. After 4 are spent, 7 remain:
    // the first gourd is full again and the second drops to 3 of 6, although it was the first that
    // was claimed.
    open(11);
    ASSERT_TRUE(claimable(2));
    player().setGold(100);
    press(gourd(1) + "hulu_btn");
    auto* reward = zhuoyaoRewardInfo::create();
    reward->setCostYaoPo(4);
    reward->setGold(250);
    answer(Msg::ClaimDemonReward, reward);
    run(0.2f);
    EXPECT_EQ(player().getGold(), 350);
    EXPECT_EQ(shownText("Label_yaopoNum_scene_1"), formatText(Text::DemonSoulsHeld, 7));
    EXPECT_TRUE(claimable(1));
    EXPECT_FALSE(claimable(2));
    EXPECT_EQ(shownText(gourd(2) + "Label_hunpoNum"), "3/6");
    EXPECT_EQ(barOf(gourd(2) + "LoadingBar_1"), 50);
}

TEST_F(Demons, ARefusedClaimKeepsTheSoulsAndTheGourd) {
    open(11);
    press(gourd(1) + "hulu_btn");
    refuse(Msg::ClaimDemonReward, "Claimed already.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("Claimed already."));
    EXPECT_EQ(shownText("Label_yaopoNum_scene_1"), formatText(Text::DemonSoulsHeld, 11));
    EXPECT_TRUE(claimable(1));
    EXPECT_TRUE(claimable(2));
}

// The eye's price is asked before it is sent, and its demon stands at once, where a search's waits 2 s.
TEST_F(Demons, TheEyeNeedsItsPriceAndShowsItsDemonAtOnce) {
    const int demon = tables().getZhuoYaoNpcDictionary().values().front()->getId();
    // A purse of exactly 20 is enough for the eye.
    const struct {
        int yuanbao;
        bool sent;
    } cases[] = {{19, false}, {20, true}, {21, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.yuanbao);
        player().setYuanbao(each.yuanbao);
        open(0);
        press("runtoZY_btn");
        run(1);
        press("qianliyan_btn");
        run(0.3f);
        // Both outcomes use the same dialog label. With 19 yuanbao the button pressed next belongs
        // to the refusal and must send nothing.
        EXPECT_EQ(shownText("contentLabel"),
                  each.sent ? formatText(Text::ConfirmFarSight, 5) : textOf(Text::NotEnoughYuanbao));
        support::SentRequests sent;
        press("okButton");
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        if (!each.sent) continue;
        auto* found = zhuoyaoXunYao::create();
        found->setId(demon);
        found->setZhanLi(1200);
        answer(Msg::DemonSearch, found);
        // Read straight after the answer, with no run() between, so neither the payment nor the
        // demon's card may wait for a frame.
        EXPECT_EQ(player().getYuanbao(), each.yuanbao - 20);
        const Widget* card = findWidget(scene(), "Panel_yaoguaijieshao");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isDrawn());
        EXPECT_EQ(shownText("Label_zhanli"), "1200");
    }
}

// After a lost fight the demon may be bought for 50 yuanbao; our server pays its bounty, the screen pays
// what the reply says.
TEST_F(Demons, ALostDemonIsBoughtFromFiftyYuanbaoForTheRepliesGoldAndSouls) {
    const struct {
        int yuanbao;
        bool sent;
    } cases[] = {{49, false}, {50, true}, {51, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.yuanbao);
        // A demon is found anew for each case, since the purchase in the case before used up the
        // last one.
        findDemon(firstDemon());
        openAfterLoss(3);
        ASSERT_EQ(shownText("contentLabel"), formatText(Text::ConfirmCapture, 50));
        // This has to follow findDemon(), which sets the yuanbao to 100 and spends from it.
        player().setYuanbao(each.yuanbao);
        player().setGold(10);
        support::SentRequests sent;
        press("okButton");
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        if (!each.sent) {
            run(0.3f);
            EXPECT_EQ(shownText("contentLabel"), textOf(Text::NotEnoughYuanbao));
            EXPECT_EQ(player().getYuanbao(), each.yuanbao);
            continue;
        }
        EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::DemonCatchForYuanbao)));
        EXPECT_TRUE(capturePlays()) << "while the request is on its way";
        EXPECT_EQ(player().getYuanbao(), each.yuanbao) << "paid when the reply comes";
        auto* won = zhuoyaoXunYao::create();
        // In this reply the id field carries gold and the strength field souls: 10 + 1234 = 1244
        // gold, and 3 + 7 = 10 souls.
        won->setId(1234);
        won->setZhanLi(7);
        answer(Msg::DemonCatchForYuanbao, won);
        run(0.3f);
        EXPECT_EQ(player().getYuanbao(), each.yuanbao - 50);
        EXPECT_EQ(player().getGold(), 1244);
        EXPECT_EQ(shownText("contentLabel"),
                  formatText(Text::DemonGold, 1234) + "   " + formatText(Text::DemonSouls, 7));
        EXPECT_EQ(shownText("Label_yaopoNum_scene_1"), formatText(Text::DemonSoulsHeld, 10));
        EXPECT_TRUE(claimable(2)) << "ten souls fill the second gourd";
    }
}

TEST_F(Demons, ARefusedPurchaseCostsNothing) {
    findDemon(firstDemon());
    openAfterLoss(0);
    // Sixty covers the price of 50, so the request goes and the refusal comes from the server, not
    // from the screen's own check.
    player().setYuanbao(60);
    press("okButton");
    refuse(Msg::DemonCatchForYuanbao, "The demon has fled.");
    run(0.3f);
    EXPECT_THAT(toasts(), testing::Contains("The demon has fled."));
    EXPECT_EQ(player().getYuanbao(), 60);
    EXPECT_EQ(shownText("Label_yaopoNum_scene_1"), formatText(Text::DemonSoulsHeld, 0));
}

// A refused search gives back what was on show: the demon found before, or the idle view; no search is spent.
TEST_F(Demons, ARefusedSearchKeepsTheDemonOnShowAndTheSearchesLeft) {
    findDemon(firstDemon());
    // Read before the second search, so that a search wrongly counted off would show as a
    // difference.
    const std::string searchesLeft = shownText("Label_xunyaocishu");
    press("jixuxunyao_btn");
    refuse(Msg::DemonSearch, "The mist is too thick.");
    EXPECT_THAT(toasts(), testing::Contains("The mist is too thick."));
    // This outlasts the 2 s after which a successful search would change the view, so a late
    // change would be caught too.
    run(2.5f);
    EXPECT_TRUE(isOnShow("Panel_yaoguaijieshao"));
    EXPECT_EQ(shownText("Label_xunyaocishu"), searchesLeft);
    support::SentRequests sent;
    press("zhuoyao_btn");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::DemonFight))) << "the demon is still to fight";
}

// A search's demon stands 2 s after the reply, and the search is counted off then.
TEST_F(Demons, ASearchShowsItsDemonTwoSecondsAfterTheReply) {
    open(0);
    press("runtoZY_btn");
    run(1);
    support::SentRequests sent;
    press("zhenfa_img");
    ASSERT_THAT(sent.actions(), testing::ElementsAre(int(Msg::DemonSearch)));
    auto* found = zhuoyaoXunYao::create();
    found->setId(firstDemon());
    found->setZhanLi(900);
    answer(Msg::DemonSearch, found);
    // The checks fall at 1.9 s and 2.05 s after the reply, just before and just after the demon is
    // due.
    run(2 - 0.1f);
    EXPECT_FALSE(isOnShow("Panel_yaoguaijieshao"));
    run(0.15f);
    EXPECT_TRUE(isOnShow("Panel_yaoguaijieshao"));
    EXPECT_EQ(shownText("Label_zhanli"), "900");
    EXPECT_EQ(shownText("Label_xunyaocishu"), formatText(Text::SearchesLeft, 4));
    // The demon's name is coloured by its quality.
    const zhuoyaoNpcConfig& npc = *tables().getZhuoYaoNpcDictionary().get(firstDemon());
    const HeroInfoConfig& hero = *ConfigUtils::getHeroInfoConfigById(npc.getHeroId());
    EXPECT_EQ(shownText("Panel_yaoguaijieshao/Label_title"), hero.getName());
    EXPECT_EQ(widgetIn(scene(), "Panel_yaoguaijieshao/Label_title").getColor(),
              UIUtils::getColorByQulity(hero.getQuality()));
}

}  // namespace
