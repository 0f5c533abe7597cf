/*
 * Checks the rage portrait of a fighter, first as a LuQiNode alone in the scene and then inside a
 * running fight. The tests of the node build a Fighter with a chosen skill and rage and read the
 * node's children by type or picture, since these are plain sprites and timers. The fight test
 * sets the rage by hand in a paused battle, tells the scene of it and compares bar, glow and the
 * effect of a tap.
 */
#include <gmock/gmock.h>

#include "data/ConfigUtils.h"
#include "fight/BattlefieldHand.h"
#include "fight/FightScene.h"
#include "fight/FighterWidgets.h"
#include "fight/LuQiNode.h"
#include "fight/rules/Fighter.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"
#include "tests/fight/Lineup.h"
#include "tests/support/GameStage.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

enum : int { kSoldier = 110002, kMission = 11 };
/// A skill that needs 7 rage.
constexpr int kCleaver = 10101;
// Held against the skill's data through getTotalLuQiZhi in two tests, so a change of the need
// there shows up as such and not as odd percents.
constexpr int kCleaverNeed = 7;

class RageWidget : public support::GameStage {
protected:
    RageWidget() {
        MyLog::shieldLogger();
        GuideHelper::getInstance()->closeGuideOptions();
    }

    // The returned RefPtr has to be kept by the test, as the node is given a bare pointer to the
    // fighter. A skill of 0 stands for no skill and makes the need 0.
    static RefPtr<Fighter> fighter(int skill, float rage) {
        HeroInfo* hero = HeroInfo::create();
        hero->setHeroId(kSoldier);
        auto made = makeRef<Fighter>(hero, 1, Team::Player, 1000);
        made->setSkillId(skill);
        made->addLuQi(rage);
        return made;
    }
    /// The percent that the bar under the portrait shows.
    static float barPercent(const Node& rage) {
        // The bar lies two levels down: a CustomProgressTimer among the portrait's children, and a
        // ProgressTimer inside it.
        for (const auto& child : rage.getChildren()) {
            if (dynamic_cast<const CustomProgressTimer*>(child.get())) {
                for (const auto& part : child->getChildren()) {
                    if (auto* bar = dynamic_cast<const ProgressTimer*>(part.get()))
                        return bar->getPercentage();
                }
            }
        }
        // A value has to be returned here, so the failure is recorded without stopping the test,
        // and -1 matches none of the expected percents.
        ADD_FAILURE() << "no rage bar";
        return -1;
    }
    /// The sprites of the portrait in the order of adding, by picture.
    static const Sprite* spriteOf(const Node& rage, std::string_view picture) {
        for (const auto& child : rage.getChildren()) {
            auto* sprite = dynamic_cast<const Sprite*>(child.get());
            if (!sprite) continue;
            const Picture wanted = Picture::named(std::string(picture));
            // Texture and region are both compared, because several pictures can be cut from one
            // texture. The first match is returned, or null if there is none.
            if (sprite->getPicture().texture == wanted.texture &&
                sprite->getPicture().region == wanted.region)
                return sprite;
        }
        return nullptr;
    }
};

TEST_F(RageWidget, TheBarStartsAtTheWholeRageOverTheNeed) {
    // The rage is cut to whole points before dividing, and the percent is cut as well: 3.7 counts
    // as 3, and 300/7 = 42.86 gives 42; 6.99 counts as 6 and gives 85. Rage beyond the need stays
    // at 100.
    const struct {
        int skill;
        float rage;
        float percent;
    } cases[] = {
        {kCleaver, 0, 0},      {kCleaver, 0.99f, 0},          {kCleaver, 3.7f, 42},  // 3 of 7
        {kCleaver, 6.99f, 85}, {kCleaver, kCleaverNeed, 100}, {kCleaver, 9, 100},
        {0, 0, 100},  // no skill: nothing is needed
    };
    for (const auto& [skill, rage, percent] : cases) {
        SCOPED_TRACE(fmt::format("skill {}, rage {}", skill, rage));
        const RefPtr<Fighter> hero = fighter(skill, rage);
        ASSERT_EQ(hero->getTotalLuQiZhi(), skill ? kCleaverNeed : 0);
        LuQiNode* node = scene().add(LuQiNode::create(hero.get()));
        EXPECT_EQ(barPercent(*node), percent);
        // Death empties the bar at once, without a frame being run, and does so even where no rage
        // is needed.
        node->death();
        EXPECT_EQ(barPercent(*node), 0) << "dead";
        scene().removeAllChildren();
    }
}

TEST_F(RageWidget, TheFrameIsThatOfTheHerosQuality) {
    const RefPtr<Fighter> hero = fighter(kCleaver, 0);
    LuQiNode* node = scene().add(LuQiNode::create(hero.get()));
    const std::string frame =
        UIUtils::getIconKuangForQulity(ConfigUtils::getHeroInfoConfigById(kSoldier)->getQuality());
    // An empty name would make the search for the sprite below meaningless.
    ASSERT_FALSE(frame.empty());
    const Sprite* shown = spriteOf(*node, frame);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPosition(), (Vec2{43, 58}));
}

TEST_F(RageWidget, TheWhiteGlowFadesInAThirdOfASecondAndATapStarLastsSevenFrames) {
    const RefPtr<Fighter> hero = fighter(kCleaver, kCleaverNeed);
    LuQiNode* node = scene().add(LuQiNode::create(hero.get()));
    const Sprite* white = spriteOf(*node, "pk/pk_luqi_white_guang.png");
    const Sprite* yellow = spriteOf(*node, "pk/pk_luqi_yellow_guang.png");
    ASSERT_TRUE(white && yellow);
    node->showLuqiQuang();
    // A third of a second lies between the two looks at 0.3 and 0.35 s. At the first the glow must
    // still have some opacity, at the second it is hidden altogether.
    run(0.3f);
    EXPECT_TRUE(white->isVisible()) << "at 0.3 s";
    EXPECT_GT(white->getOpacity(), 0);
    run(0.05f);
    EXPECT_FALSE(white->isVisible()) << "at 0.35 s";
    EXPECT_TRUE(yellow->isVisible()) << "the yellow glow stays";
    EXPECT_TRUE(node->isLuqiQuangShow());

    // The star is the one sprite that shows nothing at first.
    const auto starShown = [&] {
        // Counts the sprites that are visible and have an action running. A glow can be among
        // them, so the star is told by the count rising by one over the figure taken before the
        // tap.
        return std::count_if(node->getChildren().begin(), node->getChildren().end(), [](const auto& child) {
            auto* sprite = dynamic_cast<const Sprite*>(child.get());
            return sprite && sprite->isVisible() && child->getActionCount() > 0;
        });
    };
    const long glowing = starShown();
    node->showClickAnim();
    run(0.2f);
    EXPECT_EQ(starShown(), glowing + 1) << "at 0.2 s";
    run(0.067f);
    EXPECT_EQ(starShown(), glowing) << "at 0.267 s";

    // Death must also block what comes later: both effects are asked for again, and neither may
    // show.
    node->death();
    node->showLuqiQuang();
    node->showClickAnim();
    run(kFrame);
    EXPECT_FALSE(node->isLuqiQuangShow()) << "dead";
    EXPECT_EQ(starShown(), 0) << "dead";
}

/// In a fight the portrait glows, and casts on a tap, only once the rage has reached the need.
TEST_F(RageWidget, InAFightOnlyTheFullNeedGlowsAndCasts) {
    role().setRoleId(1);
    role().level = 30;
    auto setup = makeRef<AutoFightReceiveInfo>();
    support::enlist(*setup, 11, kSoldier).setSkillId(kCleaver);
    support::enlist(*setup, 21, kSoldier).setHp(1'000'000);
    director().replaceScene(FightScene::scene(FightKind::Campaign, kMission, setup, nullptr));
    run(0.5f);
    auto& fight = dynamic_cast<FightScene&>(*TopLayer::sCurrTopLayer);
    auto& battle = dynamic_cast<BattlefieldHand&>(*fight.getBattlefield());
    FightHero& hero = *battle.getHeroForKey(11);
    ASSERT_EQ(hero.getTotalLuQiZhi(), kCleaverNeed);
    // The scene tags the portrait with the hero's key, and the LuQiNode is its first child. The
    // reference is used through all the cases, so the scene must stay up.
    Node* portrait = widgetIn(scene(), "luQiPanel").getChildByTag(11);
    const Node& rage = *portrait->getChildren().front();
    ASSERT_TRUE(dynamic_cast<const LuQiNode*>(&rage));
    run(1);
    // A cast begun by the battle itself has to end before the pause, or isInReleaseSkill would be
    // true in the first case without a tap.
    for (int frame = 0; frame < 600 && battle.isInReleaseSkill(); ++frame) run(kFrame);
    battle.pauseBattle();

    // In a fight the bar follows fractions of rage: 6.99 of 7 is 99.86 and shows 99, where a newly
    // made node shows 85. The full case has to come last, as it starts a cast that would still be
    // running in the next.
    const struct {
        float rage;
        float percent;
        bool full;
    } cases[] = {{kCleaverNeed - 1, 85, false}, {kCleaverNeed - 0.01f, 99, false}, {kCleaverNeed, 100, true}};
    for (const auto& [amount, percent, full] : cases) {
        SCOPED_TRACE(fmt::format("rage {}", amount));
        // addLuQi takes a change and not a total, so the present rage is taken off first.
        hero.addLuQi(amount - hero.getLuQiZhi());
        // The scene is told directly of the new rage, and the half second after it gives the bar
        // time to reach its figure.
        fight.onFightHeroChange(&hero);
        run(0.5f);
        EXPECT_EQ(barPercent(rage), percent);
        EXPECT_EQ(dynamic_cast<const LuQiNode&>(rage).isLuqiQuangShow(), full);
        tap(portrait->getWorldBox().center());
        EXPECT_EQ(battle.isInReleaseSkill(), full);
    }
}

}  // namespace
}  // namespace tarno
