/*
 * Runs the broadcast strip against the stage's clock and checks what can be read in it at given
 * moments. Broadcasts are queued through guangBo with a kind and a comma-separated text, and each
 * test reads the strip by geometry, by the colour of a part or by a captured pixel. The strip
 * belongs to the running scene and leaves it once the last broadcast has had its turn, which is
 * why several tests end on a scene without children.
 */
#include <gmock/gmock.h>

#include "data/ConfigManager.h"
#include "kit/BaseLayer.h"
#include "social/guangBo.h"
#include "tests/support/GameStage.h"
#include "tests/support/Support.h"

namespace {
using namespace tarno;
using testing::HasSubstr;

class Marquee : public support::Stage {
protected:
    Marquee() { ConfigManager::getInstance()->load(); }

    /// The words that show in the strip.
    static std::string scrolling() {
        // The strip is the parent of the first node called "broadcast", and its lines are that
        // node's siblings. The words of all lines in view are joined, so two broadcasts showing at
        // once would fail an exact comparison. Without a strip the result is empty.
        std::string words;
        const Node* first = scene().findByName("broadcast");
        if (!first) return words;
        const Rect strip = first->getParent()->getWorldBox();
        for (const auto& line : first->getParent()->getChildren()) {
            // More than one unit must overlap, so a line that only touches the edge counts as out
            // of view.
            if (line->getWorldBox().intersection(strip).width > 1)
                words += static_cast<Widget&>(*line).getText();
        }
        return words;
    }

    /// The innermost part of a node that shows exactly these words.
    static const Node* partSaying(const Node& node, const std::string& words) {
        // Children are searched before the node itself, so a container that reports the same words
        // loses to the part inside it, whose colour is the one to check.
        for (const auto& part : node.getChildren()) {
            if (const Node* found = partSaying(*part, words)) return found;
        }
        const auto* widget = dynamic_cast<const Widget*>(&node);
        return widget && widget->getText() == words ? widget : nullptr;
    }
};

TEST_F(Marquee, BroadcastsTakeThirtySecondsEachInTurn) {
    guangBo::createInstance(3, "First,0");
    run(12);
    guangBo::createInstance(3, "Second,0");
    run(8);
    guangBo::createInstance(3, "Third,0");
    run(5);
    // The first check falls at 12 + 8 + 5 = 25 seconds, the others at 55 and 85, each well inside
    // a turn of thirty seconds. The last run ends at 115, after all three turns.
    for (const std::string name : {"First", "Second", "Third"}) {
        EXPECT_EQ(scrolling(), "All hail " + name + ", the new champion of the arena!");
        run(30);
    }
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(Marquee, EachBroadcastHandsOverAtItsThirtiethSecond) {
    guangBo::createInstance(3, "First,0");
    run(12);
    guangBo::createInstance(3, "Second,0");
    run(8);
    guangBo::createInstance(3, "Third,0");
    // Each enters from beyond the strip's right end, and so shows a moment after it starts.
    float elapsed = 20;
    for (const auto& [at, name] : {std::pair(29.5f, "First"),
                                   {31.5f, "Second"},
                                   {59.5f, "Second"},
                                   {61.5f, "Third"},
                                   {89.5f, "Third"}}) {
        // Times in the table count from the first broadcast, and 20 seconds have passed already,
        // so the runs last 9.5, 2, 28, 2 and 28 seconds.
        run(at - elapsed);
        elapsed = at;
        EXPECT_EQ(scrolling(), "All hail " + std::string(name) + ", the new champion of the arena!")
            << "at " << at << " s";
    }
    run(1);
    EXPECT_TRUE(scene().getChildren().empty()) << "at 90.5 s";
}

TEST_F(Marquee, NamesTheGoodsOfItsKindInTheColourOfTheKind) {
    struct Case {
        int kind;
        std::string text, words, goods;
        Color colour;
    };
    const Case cases[] = {
        {1,
         "Lin,211001",
         "Fortune smiles! Lin opened a chest and found Iron Sword",
         "Iron Sword",
         {255, 110, 0}},
        {2,
         "Lin,140001",
         "Fortune smiles! Lin opened a chest and met Sun Wukong",
         "Sun Wukong",
         {242, 13, 183}},
        {5, "Lin,140001", "A legend answers! Lin has recruited Sun Wukong", "Sun Wukong", {242, 13, 183}},
        {6, "Lin,211001", "The furnace roars! Lin has obtained Iron Sword", "Iron Sword", colors::kWhite},
        {3, "Lin,211001", "All hail Lin, the new champion of the arena!", "", {}},
        {7, ",0", "Jiuying has risen. To arms!", "", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        // Without this the new broadcast would wait out the thirty seconds of the one before, and
        // the check after five seconds would read the old words.
        guangBo::distroyInstance();
        guangBo::createInstance(each.kind, each.text);
        run(5);
        EXPECT_EQ(scrolling(), each.words);
        if (each.goods.empty()) continue;
        const Node* goods = partSaying(*scene().findByName("broadcast"), each.goods);
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->getColor(), each.colour);
    }
}

TEST_F(Marquee, ANewSceneGetsANewStrip) {
    // The reference keeps the old strip alive after its scene is gone, so the second broadcast is
    // asked for while the former object still exists.
    const RefPtr<guangBo> former = guangBo::createInstance(3, "First,0");
    director().replaceScene(Scene::create());
    run(1);
    guangBo::createInstance(3, "Second,0");
    run(5);
    EXPECT_THAT(scrolling(), HasSubstr("Second"));
}

TEST_F(Marquee, PassesUnderTheDialogsOfTheScreenButOverItsWidgets) {
    support::BlankScreen* screen = scene().add(support::BlankScreen::create());
    screen->getSceneLayout()->add(ColorLayer::create(colors::kRed));
    guangBo::createInstance(3, "First,0");
    run(5);
    // The pixel lies within the strip: red there means that a red layer covers the strip, any
    // other colour that the strip is on top.
    const auto redAtStrip = [] { return capture().at(480, 400) == colors::kRed; };
    EXPECT_FALSE(redAtStrip());
    screen->add(ColorLayer::create(colors::kRed));
    // This one is queued while the dialog layer is already up, so a new broadcast must not lift
    // the strip above it.
    guangBo::createInstance(3, "Second,0");
    run(1);
    EXPECT_TRUE(redAtStrip());
}

TEST_F(Marquee, HostileBroadcastsAreHarmless) {
    const support::CapturedLog log;
    // The texts cover no fields, empty fields, format specifiers with a number too big for 32
    // bits, a byte that is not valid UTF-8, and great length.
    for (const std::string& text : {std::string(), std::string(","), std::string("%s%n,99999999999"),
                                    std::string("\xff,-1"), std::string(100'000, 'x')}) {
        for (const int kind : {-1, 1, 2, 7, 999}) guangBo::createInstance(kind, text);
    }
    // The 25 calls would need 750 seconds at thirty each, yet the strip must be gone after 660, so
    // some of them must take no turn.
    run(11 * 60, 0.05f);
    EXPECT_TRUE(scene().getChildren().empty());
    EXPECT_THAT(log.faults, testing::IsEmpty());
}

}  // namespace
