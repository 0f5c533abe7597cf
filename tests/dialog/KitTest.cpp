/*
 * Puts dialogs, toasts, story dialogues and flying comments on a test stage, lets time pass, taps,
 * and checks what is drawn, which callbacks ran and which nodes are left. The scene is the state
 * that the steps of a test share, so a loop over cases must start each one with nothing left from
 * the last. Time moves by steps: a check at a given moment relies on the sum of the earlier runs
 * in that test.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "dialog/Dialogs.h"
#include "dialog/MoveToDisappear.h"
#include "guide/JuQing.h"
#include "kit/Screen.h"
#include "social/guangBo.h"
#include "tests/support/GameStage.h"
#include "ui/DigitRollView.h"

namespace {
using namespace tarno;

class Kit : public support::GameStage {
protected:
    // False both for a widget that is not in the scene and for one that is there but not drawn, so
    // a test that needs to know it has left looks at the scene's children as well.
    static bool isShown(std::string_view path) {
        const Widget* found = findWidget(scene(), path);
        return found && found->isDrawn();
    }
};

TEST_F(Kit, ADialogAnswersOnceByTheButtonTappedAndLeaves) {
    const struct {
        const char* kind;
        std::function<ChoiceDialog*(bool)> make;
        const char* cancelButton;
    } dialogs[] = {
        {"confirmation", [](bool two) { return OperaHintDialog::create("Spend 20 yuanbao?", two); },
         "cancelButton"},
        {"simple", [](bool two) { return SimpleDialog::create("Leave the game?", two); }, "cancelButton"},
        {"hint", [](bool) { return HintDialog::create("Sold", "You received 20 gold."); }, "closeButton"},
    };
    // Every kind is tried with one and two buttons and with both taps. The hint ignores the number
    // of buttons, so its close button is there in both rounds and answers as a cancel.
    for (const auto& dialog : dialogs) {
        for (const bool twoButtons : {false, true}) {
            for (const char* tapped : {"okButton", dialog.cancelButton}) {
                SCOPED_TRACE(fmt::format("{}, {} button(s), {}", dialog.kind, twoButtons ? 2 : 1, tapped));
                std::string answers;
                ChoiceDialog* shown = scene().add(dialog.make(twoButtons));
                // Both callbacks add to one string, so a second answer shows as well as a wrong
                // one: two confirmations would read "ok;ok;".
                shown->setOkCallback([&] { answers += "ok;"; });
                shown->setCancelCallback([&] { answers += "cancel;"; });
                run(0.5f);
                const bool offered = isShown(tapped);
                if (std::string_view(tapped) == "cancelButton") {
                    EXPECT_EQ(offered, twoButtons) << "the cancel button";
                }
                // With no cancel button to tap, nothing would take the dialog away. It is removed
                // here because it would otherwise lie on the scene in the next round, with
                // callbacks that refer to this round's string.
                if (!offered) {
                    scene().removeAllChildren();
                    continue;
                }
                tapOn(tapped);
                EXPECT_EQ(answers, std::string_view(tapped) == "okButton" ? "ok;" : "cancel;");
                EXPECT_TRUE(scene().getChildren().empty());
            }
        }
    }
}

// What floats over a screen is no screen of its own, and leaves the refusals to the screen.
TEST_F(Kit, ARefusalOverAScreenToastsOnceWhateverFloatsOverIt) {
    const struct {
        const char* floating;
        std::function<void()> show;
    } cases[] = {
        {"a broadcast", [] { guangBo::createInstance(3, "Lin,0"); }},
        {"a change of fighting power", [] { DigitRollView::create(1200)->show(); }},
        {"a floating text", [] { DigitRollView::create("Level up!", true)->show(); }},
        {"a toast", [] { toast("Not enough gold."); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.floating);
        // The broadcast is made and ended through static calls, so it is ended by its own call
        // before the scene is emptied.
        guangBo::distroyInstance();
        scene().removeAllChildren();
        scene().add(support::BlankScreen::create());
        each.show();
        run(0.1f);
        refuse(Msg::LotteryDraw, kRefusal);
        // Counted by text, so that the toast which the last case puts up itself is not taken for
        // the refusal.
        EXPECT_EQ(std::ranges::count(toasts(), kRefusal), 1);
    }
}

TEST_F(Kit, AToastRisesAndFadesAwayInOnePointThreeSeconds) {
    toast("Not enough gold.");
    run(0.1f);
    EXPECT_EQ(shownText("Label_Text"), "Not enough gold.");
    // The steps add up to 1.2 s here and 1.4 s below, a tenth of a second on each side of the end
    // at 1.3 s.
    run(1.1f);
    EXPECT_TRUE(isShown("Label_Text")) << "at 1.2 s";
    run(0.2f);
    EXPECT_FALSE(isShown("Label_Text")) << "at 1.4 s";
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(Kit, AToastWaitsAFifthOfASecondThenRisesBy110InSixTenths) {
    toast("Not enough gold.");
    const Widget& moving = widgetIn(scene(), "topPanel");
    const float start = moving.getPosition().y;
    // A rise of 1 is no height but marks a moment on the way, when the toast must be strictly
    // between 0 and 110. The times close in on both ends of the movement, at 0.2 s and 0.8 s.
    const std::pair<float, float> heights[] = {{0.19f, 0}, {0.24f, 1},   {0.5f, 1},
                                               {0.79f, 1}, {0.84f, 110}, {0.9f, 110}};
    float now = 0;
    for (const auto& [time, rise] : heights) {
        run(time - now);
        now = time;
        const float risen = moving.getPosition().y - start;
        if (rise == 1) {
            EXPECT_GT(risen, 0) << "at " << time << " s";
            EXPECT_LT(risen, 110) << "at " << time << " s";
        } else {
            EXPECT_NEAR(risen, rise, 0.01) << "at " << time << " s";
        }
    }
}

TEST_F(Kit, AStoryDialogueShowsALineATapAndEndsOnTheTapAfterTheLast) {
    role().setUserNick("Pilgrim");
    int ends = 0;
    // The lines of the prologue: the demon on the right, the monkey on the left, the demon again.
    JuQing* dialogue = scene().add(JuQing::createJuQing({2, 3, 4}, true));
    dialogue->setEndCallback([&] { ++ends; });
    run(0.1f);
    // The expected words come from the same table as the dialogue's, with the four spaces that
    // indent a shown line.
    const auto words = [](int line) {
        return "    " + tables().getJuQingDictionary().get(line)->getContent();
    };
    EXPECT_EQ(shownText("rightContent"), words(2));
    EXPECT_FALSE(isShown("leftPanel"));
    tap({480, 300});
    EXPECT_EQ(shownText("leftContent"), words(3));
    EXPECT_FALSE(isShown("rightPanel"));
    tap({480, 300});
    EXPECT_EQ(shownText("rightContent"), words(4));
    EXPECT_EQ(ends, 0);
    tap({480, 300});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scene().getChildren().empty());

    // A line of the role's own bears its nickname.
    const auto lines = tables().getJuQingDictionary().values();
    // The line is looked up by its speaker, -1 for the role, so the test does not depend on a
    // certain line number.
    const auto byRole =
        std::find_if(lines.begin(), lines.end(), [](auto& line) { return line->getSayerId() == -1; });
    ASSERT_NE(byRole, lines.end());
    const JuQingConfig& line = **byRole;
    scene().add(JuQing::createJuQing({line.getId()}, true));
    run(0.1f);
    EXPECT_EQ(shownText(line.getPosition() == 1 ? "leftName" : "rightName"), "Pilgrim");
}

TEST_F(Kit, CommentsFlyInTwelveLanesOrCrowdAt180AndEachFliesTenToFourteenSeconds) {
    std::set<float> lanes;
    // The lanes lie at 160, 190 and so on up to 490. 180 is none of them, so a comment at that
    // height is surely one of the crowd: of twenty, at least eight must be there.
    for (int lane = 0; lane < 12; ++lane) lanes.insert(160.f + 30 * lane);
    DanMu* comments = scene().add(DanMu::createDanMu(std::vector<int>(20, 1)));
    std::map<float, int> used;
    for (const auto& node : comments->getChildren()) {
        const Vec2 start = node->getPosition();
        EXPECT_EQ(start.x, kScreenSize.width - 10);
        EXPECT_TRUE(lanes.contains(start.y) || start.y == 180) << start.y;
        ++used[start.y];
    }
    EXPECT_EQ(comments->getChildren().size(), 20u);
    for (const auto& [y, count] : used) {
        if (y != 180) {
            EXPECT_EQ(count, 1) << "a lane is not shared, at " << y;
        }
    }
    // A copy that holds the first twenty, so that they can still be asked for their parent after
    // they have left the scene.
    const RefVector<Node> first = comments->getChildren();
    const auto flying = [&] {
        return std::count_if(first.begin(), first.end(), [](const auto& node) { return node->getParent(); });
    };
    run(9.9f);
    EXPECT_EQ(flying(), 20);
    // Now at 14.1 s, past the longest flight, while 9.9 s was just short of the shortest. None of
    // the first twenty has a parent any more, so the twenty children counted next are new nodes.
    run(4.2f);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(comments->getChildren().size(), 20u) << "and then they fly again";
}

}  // namespace
