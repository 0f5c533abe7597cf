#include <gmock/gmock.h>

#include "activity/tree/YaoqianTreeLayer.h"
#include "bridge/MyJni.h"
#include "data/Text.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Controls.h"
#include "kit/Screen.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class MoneyTree : public support::GameStage {
protected:
    /// The screen, told that this many shakes are used today.
    static void open(int used) {
        scene().removeAllChildren();
        scene().add(YaoqianTreeLayer::create());
        auto* state = YaoQianShuInfo::create();
        state->setCurrentTimes(used);
        answer(Msg::MoneyTreeState, state);
        run(0.3f);
    }
    static YaoQianShuItem* shake(int gold, int spent, int times) {
        auto* won = YaoQianShuItem::create();
        won->setGetGold(gold);
        won->setYuanBaoNums(spent);
        won->setTimes(times);
        return won;
    }
    /// Shakes the phone and lets the tree sway to its end.
    static void shakePhone() {
        MyJni::getInstance()->Shaketree();
        run(6);
    }
    static bool touchable(std::string_view name) { return widgetIn(scene(), name).isTouchable(); }
};

// Three shakes a day are free, and each paid one is asked for only when the player holds its price.
TEST_F(MoneyTree, EachShakeIsFreeOrAskedForAtItsPriceOrRefusedBelowIt) {
    const struct {
        int used, yuanbao;
        std::string shown;
        bool sentAtOnce;
    } cases[] = {
        {0, 0, "", true},
        {2, 0, "", true},
        {3, 1, textOf(Text::TooLittleYuanbao), false},
        {3, 2, formatText(Text::ConfirmShake, 2), false},
        {3, 3, formatText(Text::ConfirmShake, 2), false},
        {4, 3, textOf(Text::TooLittleYuanbao), false},
        {4, 4, formatText(Text::ConfirmShake, 4), false},
        {6, 15, textOf(Text::TooLittleYuanbao), false},
        {6, 16, formatText(Text::ConfirmShake, 16), false},
        {7, 31, textOf(Text::TooLittleYuanbao), false},
        {7, 32, formatText(Text::ConfirmShake, 32), false},
        {7, 33, formatText(Text::ConfirmShake, 32), false},
        {8, 100, textOf(Text::NoShakesLeft), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.used << " used, " << each.yuanbao << " yuanbao");
        player().setYuanbao(each.yuanbao);
        open(each.used);
        support::SentRequests sent;
        press("btn_yao");
        EXPECT_EQ(!sent.actions().empty(), each.sentAtOnce);
        EXPECT_EQ(isOnShow("top_panel"), each.sentAtOnce) << "the start overlay";
        if (each.sentAtOnce) continue;
        run(0.2f);
        const Widget* question = findWidget(scene(), "panel_yuanbao/contentLabel");
        if (question) {
            EXPECT_EQ(question->getText(), each.shown);
        } else {
            EXPECT_THAT(toasts(), testing::Contains(each.shown));
        }
        EXPECT_TRUE(touchable("btn_yao"));
        EXPECT_TRUE(touchable("btn_back"));
    }
}

// The start overlay veils the screen at half strength above the tree, which stands on its foot mid-screen.
TEST_F(MoneyTree, TheStartOverlayVeilsTheScreenOverTheTree) {
    open(0);
    const std::function<const Node*(const Node&)> armatureIn = [&](const Node& node) -> const Node* {
        if (dynamic_cast<const Armature*>(&node)) return &node;
        for (const auto& child : node.getChildren()) {
            if (const Node* found = armatureIn(*child)) return found;
        }
        return nullptr;
    };
    const Node* tree = armatureIn(scene());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getPosition(), Vec2(480, 40));
    EXPECT_EQ(tree->getAnchor(), Vec2(0.5f, 0));
    press("btn_yao");
    const Widget* overlay = findWidget(scene(), "top_panel");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getZOrder(), 100);
    EXPECT_EQ(overlay->getSize(), Size(960, 540));
    EXPECT_TRUE(overlay->isTouchable());
}

TEST_F(MoneyTree, TheCountersShowWhatIsLeftAndThePriceOfTheNext) {
    const struct {
        int used;
        int left;
        bool free;
        const char* price;
    } cases[] = {
        {0, 8, true, nullptr}, {2, 6, true, nullptr}, {3, 5, false, "2"},
        {5, 3, false, "8"},    {7, 1, false, "32"},   {8, 0, false, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.used);
        open(each.used);
        EXPECT_EQ(shownText("label_times"), formatText(Text::ShakesLeft, each.left, 8));
        EXPECT_EQ(widgetIn(scene(), "label_times").getColor(), colors::kYellow);
        EXPECT_EQ(isOnShow("label_free"), each.free);
        EXPECT_EQ(isOnShow("label_yuanbao"), each.price != nullptr);
        EXPECT_EQ(isOnShow("label_yuanbaonum"), each.price != nullptr);
        if (each.price) {
            EXPECT_EQ(shownText("label_yuanbaonum"), each.price);
        }
    }
}

// Our server always spends the listed price, counts one shake on and wins some gold; the screen keeps to
// what the reply says in each.
TEST_F(MoneyTree, AShakeTakesTheRepliesSpendCountAndGoldNotItsOwn) {
    player().setYuanbao(100);
    player().setGold(1000);
    open(5);
    press("btn_yao");
    run(0.2f);
    press("okButton");
    answer(Msg::ShakeMoneyTree, shake(700, 5, 7));
    EXPECT_EQ(player().getYuanbao(), 95) << "the reply spent 5, not the price of 8";
    EXPECT_EQ(player().getGold(), 1700);
    shakePhone();
    ASSERT_EQ(shownText("label_text"), "+700");
    press("cancelButton");
    run(0.2f);
    EXPECT_EQ(shownText("label_times"), formatText(Text::ShakesLeft, 1, 8))
        << "the reply's count, not one more";
    EXPECT_EQ(shownText("label_yuanbaonum"), "32");
}

TEST_F(MoneyTree, ARefusedShakeCostsNothingWinsNothingAndLeavesTheCountAndTheButtons) {
    for (const int used : {0, 5}) {
        SCOPED_TRACE(used ? "paid" : "free");
        player().setYuanbao(100);
        player().setGold(1000);
        open(used);
        const std::string left = shownText("label_times");
        press("btn_yao");
        if (used) {
            run(0.2f);
            press("okButton");
        }
        refuse(Msg::ShakeMoneyTree, kRefusal);
        run(0.2f);
        EXPECT_EQ(player().getYuanbao(), 100);
        EXPECT_EQ(player().getGold(), 1000);
        EXPECT_EQ(shownText("label_times"), left);
        EXPECT_TRUE(touchable("btn_yao"));
        EXPECT_TRUE(touchable("btn_back"));
        EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    }
}

TEST_F(MoneyTree, AShakeThatWinsNoGoldShowsNoTip) {
    open(0);
    press("btn_yao");
    answer(Msg::ShakeMoneyTree, shake(0, 0, 1));
    shakePhone();
    EXPECT_FALSE(isOnShow("label_text"));
    EXPECT_TRUE(touchable("btn_yao"));
    EXPECT_EQ(widgetIn<ImageView>(scene(), "btn_yao").getImage(), "yaoqianshu/btn_jixuyao_light.png");
    EXPECT_TRUE(touchable("btn_back"));
}

// Our server never refuses to say how often the tree has been shaken.
TEST_F(MoneyTree, ARefusedCountStillLetsThePlayerLeave) {
    scene().removeAllChildren();
    scene().add(YaoqianTreeLayer::create());
    ASSERT_FALSE(touchable("btn_back"));
    refuse(Msg::MoneyTreeState, "The tree is resting.");
    run(0.2f);
    EXPECT_THAT(toasts(), testing::Contains("The tree is resting."));
    EXPECT_TRUE(touchable("btn_back"));
    EXPECT_TRUE(touchable("btn_yao"));
    EXPECT_FALSE(isOnShow("top_panel"));
}

}  // namespace
