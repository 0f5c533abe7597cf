#include <gmock/gmock.h>

#include "activity/arena/JingJiChangScene.h"
#include "kit/Screen.h"
#include "message/ArenaMessages.h"
#include "message/Records.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class Arena : public support::GameStage {
protected:
    Arena() { role().level = 20; }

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
        EXPECT_TRUE(sent.actions().empty());
        ASSERT_EQ(shownText("contentLabel"), formatText(Text::ClearCooldown, 20));
        press("okButton");
        EXPECT_EQ(!sent.actions().empty(), each.sent) << each.yuanbao;
        if (each.sent) answer(Msg::ClearArenaCooldown, KavInteger::create(11));
        run(0.2f);
        EXPECT_EQ(player().getYuanbao(), each.sent ? each.yuanbao - 11 : each.yuanbao);
    }
}

TEST_F(Arena, TheCooldownEndsOnItsLastSecond) {
    open(125'000);
    run(124);
    EXPECT_EQ(shownText("cdTimeLabel"), formatText(Text::Countdown, 0, 1));
    run(1.05f);
    EXPECT_EQ(shownText("cdTimeLabel"), formatText(Text::Countdown, 0, 0));
    support::SentRequests sent;
    press("enemy_1/tiaozhan_btn");
    run(0.3f);
    EXPECT_EQ(findWidget(scene(), "contentLabel"), nullptr) << "no question once cooled";
}

}  // namespace
