/*
 * Confirms gain popups and checks what follows: a tip about a new feature after a level-up that
 * opened one, and nothing after other gains. The role's old grade and its level mark the two ends
 * of a climb and are set before the popup is created. The popup then goes on the scene, its button
 * is tapped, and the popups found there afterwards are the result.
 */
#include <gmock/gmock.h>

#include "dialog/RolePtomoteDlg.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"

namespace {
using namespace tarno;

constexpr int kSunWukong = 140001;

/// A role that has just passed level 9, which opens the lottery.
class GainPopup : public support::GameStage {
protected:
    GainPopup() {
        role().setOldHeroGrade(8);
        role().level = 9;
    }

    /// Confirms the popup; the popups that are left on the scene afterwards.
    static std::vector<std::string> confirm(RolePtomoteDlg* popup) {
        // Walks over a copy, because each removal changes the scene's own list of children.
        for (const auto& node : RefVector<Node>(scene().getChildren())) node->removeFromParent();
        scene().add(popup);
        run(0.5f);
        tap(widgetIn(*popup, "confirm_btn").getWorldBox().center());
        run(0.5f);
        std::vector<std::string> left;
        // A popup that did not leave when confirmed would be listed as "gain", so an expected list
        // without it also proves that it closed. Nodes of other types are passed over.
        for (const auto& node : scene().getChildren()) {
            if (dynamic_cast<RolePtomoteDlg*>(node.get())) left.emplace_back("gain");
            if (dynamic_cast<newFuncTipDlg*>(node.get())) left.emplace_back("new feature");
        }
        return left;
    }
};

TEST_F(GainPopup, OnlyALevelUpAnnouncesWhatItOpened) {
    // The role goes in as a plain hero, through the same call as the recruited hero below, so the
    // popup itself has to tell them apart.
    EXPECT_THAT(confirm(RolePtomoteDlg::create(static_cast<HeroInfo*>(&role()))),
                testing::ElementsAre("new feature"));

    HeroInfo* hero = HeroInfo::create();
    hero->setHeroId(kSunWukong);
    hero->level = 3;
    EXPECT_THAT(confirm(RolePtomoteDlg::create(hero)), testing::IsEmpty()) << "a recruited hero";
    EXPECT_THAT(confirm(RolePtomoteDlg::create(Item::createById(Item::WhiteSoul, 1))), testing::IsEmpty())
        << "an exchanged item";
    EXPECT_THAT(confirm(RolePtomoteDlg::create(static_cast<HeroInfo*>(nullptr))), testing::IsEmpty())
        << "no hero at all";
}

TEST_F(GainPopup, ALevelUpShowsTheLevelAndThenTheHighestFeatureThatItOpened) {
    const struct {
        int from, to;
        const char* feature;
    } climbs[] = {
        {7, 8, nullptr},
        {8, 9, "main/main_qiandao.png"},
        // A station opens at 10 and at 18.
        {9, 10, "main/main_buzhen.png"},
        {8, 10, "main/main_buzhen.png"},
        {10, 11, "main/main_yaoqianshu.png"},
        {18, 19, nullptr},
        {25, 26, nullptr},
        {9, 11, "main/main_yaoqianshu.png"},
        {11, 12, "main/main_xitianqujing.png"},
        {12, 15, "main/main_jingjichang.png"},
        {17, 18, "main/main_buzhen.png"},
        {24, 25, "main/main_quanmingboss.png"},
        {15, 17, nullptr},
    };
    // The level a climb starts from does not count, but the one it ends on does: 17 to 18 opens
    // the station, 18 to 19 nothing. From 9 to 11 both 10 and 11 open something, and only the
    // picture for 11 is expected.
    for (const auto& climb : climbs) {
        SCOPED_TRACE(std::to_string(climb.from) + " to " + std::to_string(climb.to));
        role().setOldHeroGrade(climb.from);
        role().level = climb.to;
        RolePtomoteDlg* popup = RolePtomoteDlg::create(static_cast<HeroInfo*>(&role()));
        scene().add(popup);
        run(0.5f);
        EXPECT_EQ(shownText("rolePromote/level"), "lv." + std::to_string(climb.to));
        scene().removeAllChildren();
        const auto left = confirm(popup);
        if (!climb.feature) {
            EXPECT_THAT(left, testing::IsEmpty());
            continue;
        }
        EXPECT_THAT(left, testing::ElementsAre("new feature"));
        // The tip is still on the scene after the confirmation, so its picture can be read there.
        EXPECT_EQ(widgetIn<ImageView>(scene(), "newFuncTag").getImage(), climb.feature);
    }
}

}  // namespace
