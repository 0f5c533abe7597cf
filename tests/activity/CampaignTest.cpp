#include <gmock/gmock.h>

#include "activity/campaign/RaidPopUp.h"
#include "data/Text.h"
#include "kit/Screen.h"
#include "message/CampaignMessages.h"
#include "message/FightMessages.h"
#include "message/Records.h"
#include "tests/support/GameStage.h"
#include "ui/ListViews.h"

namespace {
using namespace tarno;

// A chapter and its elite twin, six missions each; the numbers are the content's.
enum : int { kChapter = 10, kEliteChapter = 20, kFirst = 11, kEliteFirst = 1011 };

class Campaign : public support::GameStage {
protected:
    Campaign() {
        role().level = 30;
        player().setMaxTili(120);
    }

    /// The popup of a chapter whose first missions have these stars; the rest are locked.
    static RaidPopUp* open(int chapter, const std::vector<int>& stars) {
        scene().removeAllChildren();
        auto* progress = RaidReceiveInfo::create();
        const int first = chapter == kEliteChapter ? kEliteFirst : kFirst;
        for (size_t index = 0; index < stars.size(); ++index)
            progress->getMissionMap()[first + static_cast<int>(index)] = stars[index];
        RaidPopUp* popup = scene().add(RaidPopUp::create(chapter, progress, 0));
        run(0.3f);
        return popup;
    }

    /// The first widget of this name that is drawn: a strip's cells clone a hidden model.
    static Widget* drawn(Node& root, std::string_view name) {
        if (!root.isDrawn()) return nullptr;
        auto* widget = dynamic_cast<Widget*>(&root);
        if (widget && widget->getName() == name) return widget;
        for (const auto& child : root.getChildren()) {
            if (Widget* found = drawn(*child, name)) return found;
        }
        return nullptr;
    }
    static Widget& drawn(std::string_view name) {
        Widget* found = drawn(scene(), name);
        if (!found) ADD_FAILURE() << "nothing drawn is named " << name;
        return found ? *found : *Widget::create();
    }

    /// Runs until a request goes, so that it can be answered before the next frame refuses it.
    static void runUntilSent(const support::SentRequests& sent) {
        for (int frame = 0; frame < 600 && sent.actions().empty(); ++frame) run(kFrame);
        ASSERT_FALSE(sent.actions().empty());
    }
};

TEST_F(Campaign, AChallengeNeedsTheMissionsStaminaAndAnEliteOneATryLeft) {
    const struct {
        int chapter;
        int stamina;
        int triesToday;
        bool sent;
        std::optional<Text> refusal;
    } cases[] = {
        {kChapter, 4, 0, false, Text::NotEnoughStamina},
        {kChapter, 5, 0, true, {}},
        {kChapter, 6, 9, true, {}},
        {kEliteChapter, 9, 0, false, Text::NotEnoughStamina},
        {kEliteChapter, 10, 0, true, {}},
        {kEliteChapter, 11, 2, true, {}},
        {kEliteChapter, 11, 3, false, Text::NoEliteTries},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.chapter << " with " << each.stamina << " stamina, "
                                        << each.triesToday << " tries");
        player().setTili(each.stamina);
        const int mission = each.chapter == kEliteChapter ? kEliteFirst : kFirst;
        player().getMissionTiaozhanNumDic()[mission] = each.triesToday;
        open(each.chapter, {3});
        if (each.chapter == kEliteChapter) {
            EXPECT_EQ(shownText("tianzhanNum_label"), std::to_string(3 - each.triesToday));
        }
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        run(0.2f);
        if (each.refusal == Text::NotEnoughStamina) {
            EXPECT_THAT(toasts(), testing::ElementsAre(textOf(*each.refusal)));
        } else if (each.refusal) {
            EXPECT_EQ(shownText("contentLabel"), textOf(*each.refusal));
        }
        // The fight-start animation plays before anything is sent.
        run(3);
        EXPECT_EQ(!sent.actions().empty(), each.sent);
        EXPECT_EQ(player().getTili(), each.stamina);
    }
}

// Our server answers a challenge with the setup of a battle that the game computes; a report of one that it
// has fought itself costs any mission the normal stamina and counts no try.
TEST_F(Campaign, AChallengesStaminaAndTryFollowTheKindOfAnswer) {
    const struct {
        Msg answer;
        int staminaLeft;
        int triesLeft;
    } cases[] = {{Msg::BattleSetup, 10, 2}, {Msg::FightReport, 15, 3}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.answer));
        player().setTili(20);
        player().getMissionTiaozhanNumDic().clear();
        open(kEliteChapter, {3});
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        runUntilSent(sent);
        EXPECT_THAT(sent.actions(), testing::ElementsAre(static_cast<int>(Msg::CampaignBattle)));
        if (each.answer == Msg::BattleSetup) {
            answer(each.answer, AutoFightReceiveInfo::create());
        } else {
            answer(each.answer, FightReceiveInfo::create());
        }
        EXPECT_EQ(player().getTili(), each.staminaLeft);
        EXPECT_EQ(3 - player().getMissionTiaozhanNumDic()[kEliteFirst], each.triesLeft);
        run(1);
    }
}

TEST_F(Campaign, ARefusedChallengeShowsTheReasonAndMayBeTriedAgain) {
    player().setTili(20);
    open(kChapter, {3});
    for (int attempt = 0; attempt < 2; ++attempt) {
        support::SentRequests sent;
        press(drawn("tiaozhan_btn"));
        runUntilSent(sent);
        refuse(Msg::CampaignBattle, "The gate is shut.");
        EXPECT_THAT(toasts(), testing::Contains("The gate is shut."));
        EXPECT_EQ(player().getTili(), 20);
        run(2);
    }
}

}  // namespace
