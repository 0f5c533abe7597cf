#include <gmock/gmock.h>

#include "dialog/Dialogs.h"
#include "dialog/MoveToDisappear.h"
#include "guide/JuQing.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

class Kit : public support::GameStage {
protected:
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
    for (const auto& dialog : dialogs) {
        for (const bool twoButtons : {false, true}) {
            for (const char* tapped : {"okButton", dialog.cancelButton}) {
                SCOPED_TRACE(fmt::format("{}, {} button(s), {}", dialog.kind, twoButtons ? 2 : 1, tapped));
                std::string answers;
                ChoiceDialog* shown = scene().add(dialog.make(twoButtons));
                shown->setOkCallback([&] { answers += "ok;"; });
                shown->setCancelCallback([&] { answers += "cancel;"; });
                run(0.5f);
                const bool offered = isShown(tapped);
                if (std::string_view(tapped) == "cancelButton") {
                    EXPECT_EQ(offered, twoButtons) << "the cancel button";
                }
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

TEST_F(Kit, AToastRisesAndFadesAwayInOnePointThreeSeconds) {
    toast("Not enough gold.");
    run(0.1f);
    EXPECT_EQ(shownText("Label_Text"), "Not enough gold.");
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
    const auto byRole =
        std::find_if(lines.begin(), lines.end(), [](auto& line) { return line->getSayerId() == -1; });
    ASSERT_NE(byRole, lines.end());
    const JuQingConfig& line = **byRole;
    scene().add(JuQing::createJuQing({line.getId()}, true));
    run(0.1f);
    EXPECT_EQ(shownText(line.getPosition() == 1 ? "leftName" : "rightName"), "Pilgrim");
}

}  // namespace
