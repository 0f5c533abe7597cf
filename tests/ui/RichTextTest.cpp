/*
 * Lays out rich texts from runs, nodes, XML records and string markups and compares the lines that
 * come out. Helpers set the area and the elements, call formatText and then read the pieces the
 * layout made, so a text changed afterwards must be formatted again before its pieces are read.
 * Where a cut is expected at a certain character, the width of the area is measured with the font,
 * so the result does not hang on particular metrics.
 */
#include <gmock/gmock.h>

#include "data/ConfigFromXml.h"
#include "data/ConfigManager.h"
#include "engine/ui/Controls.h"
#include "tests/support/Stage.h"
#include "ui/MyRichText.h"

namespace {
using namespace tarno;
using namespace tarno::MyRich;
using testing::ElementsAre;

constexpr float kFont = 20;

class RichText : public support::Stage {
protected:
    RichText() { ConfigManager::getInstance()->load(); }

    static float widthOf(const std::string& text) { return font::width(font::decode(text), kFont); }

    static MyRichText* wrapped(float width, const std::vector<std::string>& runs) {
        MyRichText* rich = MyRichText::create();
        rich->setRichAreaSize({width, 100});
        for (const auto& run : runs)
            rich->pushBackElement(MyRichElementText::create(run, 0, kDefaultFont, kFont));
        rich->formatText();
        return rich;
    }

    static MyRichText* announcement(const std::string& rows) {
        auto* rich =
            MyRichText::createWithXmlFile({600, 100}, "<r>" + rows + "</r>", ConfigFromXml::MarkupText);
        if (rich) rich->formatText();
        return rich;
    }

    static const RefVector<Node>& piecesOf(MyRichText* rich) {
        return rich->getChildren().front()->getChildren();
    }

    /// The visible words of each line, from the top.
    static std::vector<std::string> linesOf(MyRichText* rich) {
        std::vector<std::string> lines;
        for (const auto& piece : piecesOf(rich)) {
            // A piece at x 0 opens a line, so the first piece must stand there, or back() would
            // meet an empty list. Transparent pieces open lines too but add no words, which is how
            // a blank line shows as an empty string.
            if (piece->getPositionX() == 0) lines.emplace_back();
            if (piece->getOpacity() > 0) lines.back() += static_cast<Widget&>(*piece).getText();
        }
        return lines;
    }
};

TEST_F(RichText, CutsRunsWhereTheLineEnds) {
    const std::string ten(10, 'm');
    EXPECT_THAT(linesOf(wrapped(widthOf(ten + ten) + 1, {ten + ten + ten})), ElementsAre(ten + ten, ten));
    EXPECT_THAT(linesOf(wrapped(widthOf("山水云") + 1, {"山", "水云雾山"})), ElementsAre("山水云", "雾山"));
    // The letters "we" would still fit, but the cut goes back to the space and keeps the word
    // whole.
    EXPECT_THAT(linesOf(wrapped(widthOf("the road we"), {"the road west"})),
                ElementsAre("the road ", "west"));
    // Wide letters first: a cut by the share of characters alone would overflow.
    EXPECT_THAT(linesOf(wrapped(widthOf("WWW") + 1, {"WWWWiiii"})), ElementsAre("WWW", "Wiiii"));
    // The stray byte makes its run malformed: two more letters would fit, yet nothing of that run
    // joins the first line.
    EXPECT_EQ(linesOf(wrapped(widthOf("mmmm") + 1, {"mm", "mm\xff"})).front(), "mm");
}

// What fills the rest of its line exactly stays on it; the next element moves on only if it has a width.
TEST_F(RichText, WhatFillsTheLineExactlyStaysOnIt) {
    // A run takes the width of its label.
    const auto labelWidth = [](const std::string& text) {
        return Label::create(text, kFont)->getSize().width;
    };
    EXPECT_THAT(linesOf(wrapped(labelWidth("road ") + labelWidth("west"), {"road ", "west"})),
                ElementsAre("road west"));
    EXPECT_THAT(linesOf(wrapped(widthOf("road"), {"road"})), ElementsAre("road"));
    EXPECT_THAT(linesOf(wrapped(labelWidth("山") * 2, {"山", "水", "云"})), ElementsAre("山水", "云"));

    const auto rowsOf = [](const std::vector<float>& widths) {
        MyRichText* rich = MyRichText::create();
        rich->setRichAreaSize({100, 100});
        for (const float width : widths) {
            Node* box = Node::create();
            box->setSize({width, 20});
            rich->pushBackElement(MyRichElementCustomNode::create(0, colors::kWhite, 255, box));
        }
        rich->formatText();
        std::vector<float> rows;
        for (const auto& piece : piecesOf(rich)) rows.push_back(piece->getPositionY());
        return rows;
    };
    // 60 + 40 fills the 100 exactly. A third box of width 0 stays on the row at -20, while one of
    // width 1 drops to the next, 20 lower.
    EXPECT_THAT(rowsOf({60, 40, 0}), ElementsAre(-20, -20, -20));
    EXPECT_THAT(rowsOf({60, 40, 1}), ElementsAre(-20, -20, -40));
    EXPECT_THAT(rowsOf({100, 1}), ElementsAre(-20, -40));
}

TEST_F(RichText, AnAreaTooNarrowForOneCharacterTakesOneALine) {
    // Even with no room a line must take one character, or the layout would never get to the end
    // of the run.
    EXPECT_THAT(linesOf(wrapped(0, {"a山c"})), ElementsAre("a", "山", "c"));
    EXPECT_EQ(linesOf(wrapped(0, {"\xff\xfe"})).size(), 2u);
}

TEST_F(RichText, LinesHangFromTheTopAndTheirGapsAreNotCounted) {
    MyRichText* rich = scene().add(MyRichText::create(), {100, 400});
    rich->setRichAreaSize({50, 100});
    rich->setVerticalSpace(5);
    for (const int height : {20, 24, 20}) {
        Node* box = Node::create();
        box->setSize({40, height});
        rich->pushBackElement(MyRichElementCustomNode::create(0, colors::kWhite, 255, box));
    }
    rich->formatText();
    EXPECT_EQ(rich->getShowSize(), Size(50, 64));
    // The last box has its lower edge 20 + 24 + 20 = 64 points of lines and three gaps of 5 below
    // the top, so the first line has a gap as well; the shown size above leaves the 15 out.
    EXPECT_EQ(piecesOf(rich).back()->getWorldBox(), Rect(100, 400 - 64 - 15, 40, 20));
}

TEST_F(RichText, OneLineTakesTheSizeOfItsContent) {
    MyRichText* rich = wrapped(10, {"first\nline ", "second"});
    // A single line ignores the width of 10, the inserted break and the newline in the first run,
    // which comes out as a space.
    rich->insertElement(MyRichElementNewLine::create(0), 1);
    rich->setSizeFollowsContent(true);
    rich->formatText();
    EXPECT_THAT(linesOf(rich), ElementsAre("first line second"));
    EXPECT_NEAR(rich->getSize().width, widthOf("first line second"), 2);
}

TEST_F(RichText, AClonedNameHearsTapsButNotDrags) {
    int taps = 0;
    auto* name = TouchTextNode::create(0, Label::create("Wukong", kFont));
    name->setTouchCallback([&](Node&) { ++taps; });
    MyRichText* model = wrapped(300, {});
    model->pushBackElement(name);
    // The tap must reach the callback through the clone, as the model itself is not put on the
    // scene.
    MyRichText* rich = scene().add(model->clone(), {100, 400});
    rich->formatText();
    tap({110, 390});
    tap({300, 390});
    drag({110, 200}, {110, 390});
    EXPECT_EQ(taps, 1);
}

TEST_F(RichText, ANameHiddenOrClippedAwayHearsNoTaps) {
    int taps = 0;
    const auto addName = [&](Node& parent, Vec2 at) {
        MyRichText* rich = parent.add(wrapped(300, {}), at);
        auto* name = TouchTextNode::create(0, Label::create("Wukong", kFont));
        name->setTouchCallback([&](Node&) { ++taps; });
        rich->pushBackElement(name);
        rich->formatText();
    };
    Panel* list = scene().add(Panel::create(Size{300, 50}), {100, 100});
    list->setClipping(true);
    // 200 up from a list 50 high puts the name outside the clip. The second pair of taps, at the
    // same points, proves that the first pair was well aimed.
    addName(*list, {0, 200});
    Node* tab = scene().add(Node::create());
    tab->setVisible(false);
    addName(*tab, {500, 400});
    tap({110, 290});
    tap({510, 390});
    EXPECT_EQ(taps, 0);
    list->setClipping(false);
    tab->setVisible(true);
    tap({110, 290});
    tap({510, 390});
    EXPECT_EQ(taps, 2);
}

TEST_F(RichText, AnnouncementRecordsAreReadUntilAnIdIsMissing) {
    MyRichText* rich = announcement(R"(<a id="1" type="1" text="red" color="255,0,0" fontSize="30"/>
        <a id="2" type="3,2"/><a id="3" type="2,1" fontSize="26"/><a id="4" type="1" text="white" fontSize="16"/>
        <a id="6" type="1" text="lost" fontSize="20"/>)");
    // Record 2 breaks twice, which leaves a blank line; record 3 adds a piece with nothing to
    // read; record 6 is lost because there is no 5.
    EXPECT_THAT(linesOf(rich), ElementsAre("red", "", "white"));
    EXPECT_EQ(rich->getChildElementByTag(1)->getColor(), colors::kRed);
    EXPECT_EQ(rich->getChildElementByTag(4)->getColor(), colors::kWhite);
    // Each record's text at its own size; the breaks' spacers at 20.
    std::vector<float> sizes;
    for (const auto& piece : piecesOf(rich)) sizes.push_back(static_cast<Label&>(*piece).getFontSize());
    EXPECT_THAT(sizes, ElementsAre(30, 20, 20, 26, 16));
}

TEST_F(RichText, HostileAnnouncementsStaySmall) {
    EXPECT_EQ(announcement("<a"), nullptr);
    std::string manyBreaks;
    // 1499 records of 99 breaks ask for 148,401 lines. At even one point a line that is past the
    // limit of 20,000, so the total has to be bounded as well as the single record.
    for (int id = 1; id < 1500; ++id) manyBreaks += fmt::format(R"(<a id="{}" type="3,99"/>)", id);
    for (const std::string& rows :
         {std::string(R"(<a id="1" type="3,2000000000"/><a id="2" type="2,2000000000" fontSize="-5"/>)"),
          std::string(
              R"(<a id="1" type="1" text="x" color="999" fontSize="2000000000"/><a id="2" type="3"/>)"),
          R"(<a id="1" type="1" text=")" + std::string(1'000'000, 'x') + R"("/>)", manyBreaks}) {
        MyRichText* rich = announcement(rows);
        ASSERT_NE(rich, nullptr);
        EXPECT_LT(rich->getShowSize().height, 20'000) << rows.substr(0, 40);
    }
}

TEST_F(RichText, BothStringMarkupsGiveTheSameLines) {
    // The long form carries extra fields. In both, 3,7 breaks the line once, despite the 7, and
    // the 9 that ends the short form adds nothing.
    MyRichText* brief = MyRichText::createWithFile({300, 100}, "1,one,255'0'0,20;3,7;4,1,20;1,two;9");
    MyRichText* full = MyRichText::create();
    full->initWithFile({300, 100}, "1,0,one,255,255'0'0,20;3,7;4,0,1,20;1,0,two,255");
    for (MyRichText* rich : {brief, full}) {
        rich->formatText();
        EXPECT_THAT(linesOf(rich), ElementsAre("one", "two"));
        EXPECT_EQ(piecesOf(rich).front()->getColor(), colors::kRed);
    }
}

TEST(Utf8Substring, CountsCharacters) {
    EXPECT_EQ(utf8Substring("a山b", 1, 1), "山");
    EXPECT_EQ(utf8Substring("a山b", 1, 9), "山b");
    EXPECT_EQ(utf8Substring("a山b", 3, 1), "");
    EXPECT_EQ(utf8Substring("a山b", 0, 0), "");
    // A stray continuation byte empties the result, while a lead byte cut off at the end comes
    // back as a character of its own.
    EXPECT_EQ(utf8Substring("a\x80z", 0, 3), "");
    EXPECT_EQ(utf8Substring("a\xe5", 1, 1), "\xe5");
}

}  // namespace
