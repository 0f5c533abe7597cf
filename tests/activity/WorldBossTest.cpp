#include <gmock/gmock.h>

#include "activity/boss/worldBoss.h"
#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "message/BossMessages.h"
#include "message/FightMessages.h"
#include "message/Records.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class WorldBoss : public support::GameStage {
protected:
    struct State {
        bool open = true;
        int health = 1000, healthLeft = 600, cooldown = 0, secondsLeft = 600, goldCheers = 0,
            yuanbaoCheers = 0;
    };

    /// A new lobby and its answers to what it asks on enter.
    static void open(const State& state) {
        scene().removeAllChildren();
        scene().add(worldBoss::create());
        auto* reply = worldBossInitBean::create();
        reply->setisStart(state.open);
        reply->setBossHp(state.health);
        reply->setBossLastHp(state.healthLeft);
        reply->setColdTime(state.cooldown);
        reply->setLastTime(state.secondsLeft);
        reply->setJinbiGuwuCishu(state.goldCheers);
        reply->setyuanbaoGuwuCishu(state.yuanbaoCheers);
        answer(Msg::BossState, reply);
        if (state.open) answerRanking();
        run(0.2f);
    }
    static void answerRanking() { answer(Msg::BossRanking, worldBossHurtPaiHangInfo::create()); }

    static bool isToasted(const std::string& text) {
        const std::vector<std::string> shown = toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    static std::string notice() {
        const Widget* text = findWidget(scene(), "contentLabel");
        return text && text->isDrawn() ? text->getText() : "";
    }
};

TEST_F(WorldBoss, EitherFightReportOpensTheBossFightAndARefusalStays) {
    const struct {
        Msg reply;
        bool fights;
    } cases[] = {{Msg::BossFightReport, true}, {Msg::FightReport, true}, {Msg::BossFight, false}};
    for (const auto& each : cases) {
        director().reset();
        director().replaceScene(Scene::create());
        director().tick(0);
        open({});
        press("tianzhan_btn");
        if (each.fights) {
            answer(each.reply, FightReceiveInfo::create());
        } else {
            refuse(each.reply, "The boss rests.");
        }
        EXPECT_EQ(director().isChangingScene(), each.fights) << int(each.reply);
        EXPECT_EQ(isToasted("The boss rests."), !each.fights) << int(each.reply);
    }
}

TEST_F(WorldBoss, ACheerNeedsMoreThanItsPriceAndACheerLeft) {
    const struct {
        const char* button;
        int gold, yuanbao, goldUsed, yuanbaoUsed;
        std::string refusal;  // a notice, a toast, or none when it is sent
        /// Once the server has answered.
        int goldAfter, yuanbaoAfter;
    } cases[] = {
        {"jinbiguwu_btn", 20000, 0, 0, 0, textOf(Text::NotEnoughGold), 20000, 0},
        {"jinbiguwu_btn", 20001, 0, 0, 0, "", 1, 0},
        {"jinbiguwu_btn", 90000, 0, 10, 0, textOf(Text::NoCheersLeft), 90000, 0},
        {"jinbiguwu_btn", 90000, 0, 9, 0, "", 70000, 0},
        {"yuanbaoguwu_btn", 0, 20, 0, 0, textOf(Text::TooLittleYuanbao), 0, 20},
        {"yuanbaoguwu_btn", 0, 21, 0, 0, "", 0, 1},
        {"yuanbaoguwu_btn", 0, 90, 10, 9, "", 0, 70},
        {"yuanbaoguwu_btn", 0, 90, 0, 10, textOf(Text::NoCheersLeft), 0, 90},
    };
    for (const auto& each : cases) {
        player().setGold(each.gold);
        player().setYuanbao(each.yuanbao);
        open({.goldCheers = each.goldUsed, .yuanbaoCheers = each.yuanbaoUsed});
        support::SentRequests sent;
        press(each.button);
        const std::string what = std::string(each.button) + " " + std::to_string(each.gold + each.yuanbao);
        EXPECT_EQ(sent.actions().empty(), !each.refusal.empty()) << what;
        if (!sent.actions().empty()) {
            auto* used = worldBossGuWuInfo::create();
            used->setJinbiGuwuCishu(each.goldUsed + (each.goldAfter != each.gold));
            used->setyuanbaoGuwuCishu(each.yuanbaoUsed + (each.yuanbaoAfter != each.yuanbao));
            answer(Msg::BossCheer, used);
        }
        run(0.3f);
        EXPECT_TRUE(each.refusal.empty() || notice() == each.refusal || isToasted(each.refusal)) << what;
        EXPECT_EQ(player().getGold(), each.goldAfter) << what;
        EXPECT_EQ(player().getYuanbao(), each.yuanbaoAfter) << what;
    }
}

TEST_F(WorldBoss, ACheerRepliedShowsItsBonusAndOnlyLowersTheCheersLeft) {
    player().setGold(1'000'000);
    player().setYuanbao(1'000);
    open({.goldCheers = 2, .yuanbaoCheers = 2});
    EXPECT_EQ(shownText("zhanli_Label"), "30%");
    const struct {
        const char* button;
        int goldUsed, yuanbaoUsed;
        std::string toast, bonus;
    } cases[] = {
        {"jinbiguwu_btn", 3, 2, formatText(Text::CheerBonus, 5), "35%"},
        {"yuanbaoguwu_btn", 3, 3, formatText(Text::CheerBonus, 10), "45%"},
        // A reply that counts fewer than the lobby holds raises nothing.
        {"jinbiguwu_btn", 1, 1, formatText(Text::CheerBonus, 5), "45%"},
        {"yuanbaoguwu_btn", 3, 10, formatText(Text::CheerBonus, 10), "115%"},
    };
    for (const auto& each : cases) {
        press(each.button);
        auto* used = worldBossGuWuInfo::create();
        used->setJinbiGuwuCishu(each.goldUsed);
        used->setyuanbaoGuwuCishu(each.yuanbaoUsed);
        answer(Msg::BossCheer, used);
        EXPECT_TRUE(isToasted(each.toast)) << each.goldUsed << " " << each.yuanbaoUsed;
        EXPECT_EQ(shownText("zhanli_Label"), each.bonus);
        run(2);
    }
    support::SentRequests sent;
    press("yuanbaoguwu_btn");
    run(kFrame);
    EXPECT_TRUE(sent.actions().empty());
    EXPECT_TRUE(isToasted(textOf(Text::NoCheersLeft)));
}

TEST_F(WorldBoss, ARefusedCheerOrClearingCostsNothingAndLeavesTheBonusAndTheCooldown) {
    const struct {
        const char* what;
        int cooldown;
        std::vector<const char*> taps;
        Msg id;
    } refusals[] = {
        {"gold cheer", 0, {"jinbiguwu_btn"}, Msg::BossCheer},
        {"yuanbao cheer", 0, {"yuanbaoguwu_btn"}, Msg::BossCheer},
        {"clearing", 65, {"tianzhan_btn", "okButton"}, Msg::ClearBossCooldown},
    };
    for (const auto& each : refusals) {
        SCOPED_TRACE(each.what);
        player().setGold(1'000'000);
        player().setYuanbao(1'000);
        open({.cooldown = each.cooldown, .goldCheers = 2, .yuanbaoCheers = 2});
        for (const char* tap : each.taps) {
            run(0.3f);
            press(tap);
        }
        refuse(each.id, kRefusal);
        EXPECT_EQ(player().getGold(), 1'000'000);
        EXPECT_EQ(player().getYuanbao(), 1'000);
        EXPECT_EQ(shownText("zhanli_Label"), "30%");
        EXPECT_EQ(widgetIn(scene(), "coldtimeLabel").isVisible(), each.cooldown > 0);
        EXPECT_TRUE(isToasted(kRefusal));
    }
}

TEST_F(WorldBoss, TheBarShowsTheHealthLeftInWholePercentAndFullWhileClosed) {
    const struct {
        bool open;
        int health, left, percent;
    } cases[] = {
        {true, 1000, 0, 0},
        {true, 1000, 9, 0},
        {true, 1000, 10, 1},
        {true, 1000, 999, 99},
        {true, 1000, 1000, 100},
        {false, 1000, 0, 100},
        {true, 3'000'000, 2'999'999, 99},
    };
    for (const auto& each : cases) {
        open({.open = each.open, .health = each.health, .healthLeft = each.left});
        EXPECT_EQ(widgetIn<LoadingBar>(scene(), "bossBlodBar").getPercent(), each.percent)
            << each.left << " of " << each.health;
    }
}

TEST_F(WorldBoss, TheCooldownEndsOnItsSecondAndItsClearingTakesWhatTheReplySays) {
    player().setYuanbao(100);
    open({.cooldown = 65});
    EXPECT_EQ(shownText("coldtimeLabel"), "01:05");
    run(64);
    EXPECT_EQ(shownText("coldtimeLabel"), "00:01");
    support::SentRequests sent;
    press("tianzhan_btn");
    run(0.3f);
    EXPECT_TRUE(sent.actions().empty()) << "still cooling";
    ASSERT_EQ(notice(), formatText(Text::ClearCooldown, 20));
    press("okButton");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::ClearBossCooldown)));
    // The server's amount, not the usual price.
    answer(Msg::ClearBossCooldown, KavInteger::create(7));
    EXPECT_EQ(player().getYuanbao(), 93);
    run(0.5f);
    EXPECT_FALSE(widgetIn(scene(), "coldtimeLabel").isVisible());
    EXPECT_TRUE(widgetIn(scene(), "tag_tianzhao").isVisible());

    open({.cooldown = 65});
    run(64.5f);
    EXPECT_TRUE(widgetIn(scene(), "coldtimeLabel").isVisible());
    run(0.6f);
    EXPECT_FALSE(widgetIn(scene(), "coldtimeLabel").isVisible());
    sent.forget();
    press("tianzhan_btn");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::BossFight)));
}

TEST_F(WorldBoss, AnotherStateReplySetsBothCountdownsAgainRatherThanAddingOnes) {
    open({.cooldown = 65, .secondsLeft = 600});
    RefPtr<Node> lobby = scene().getChildren().front();
    lobby->removeFromParent(false);
    scene().add(lobby.get());
    auto* reply = worldBossInitBean::create();
    reply->setisStart(true);
    reply->setBossHp(1000);
    reply->setBossLastHp(600);
    reply->setColdTime(0);
    reply->setLastTime(30);
    answer(Msg::BossState, reply);
    answerRanking();
    // Whichever ticks last in a second has the last word, so every moment of two seconds is looked at.
    for (int tenth = 1; tenth <= 20; ++tenth) {
        run(0.1f);
        EXPECT_THAT(shownText("daojishiLabel"), testing::StartsWith("00:")) << tenth;
        EXPECT_FALSE(widgetIn(scene(), "coldtimeLabel").isVisible()) << tenth;
    }
    support::SentRequests sent;
    press("tianzhan_btn");
    EXPECT_THAT(sent.actions(), testing::ElementsAre(int(Msg::BossFight)));
}

TEST_F(WorldBoss, TheRankingIsAskedForEveryThirtySecondsWhileOpen) {
    const struct {
        bool open;
        int asked;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& each : cases) {
        open({.open = each.open});
        support::SentRequests sent;
        // The lobby has been open 0.2 s.
        run(29.6f);
        EXPECT_THAT(sent.actions(), testing::ElementsAre()) << each.open;
        run(0.4f);
        EXPECT_EQ(std::count(sent.actions().begin(), sent.actions().end(), int(Msg::BossRanking)), each.asked)
            << each.open;
    }
}

}  // namespace
