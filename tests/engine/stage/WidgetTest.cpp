/*
 * Loads small layouts and builds widgets by hand, then taps, drags and types on them and checks
 * which one answered. `show` writes a layout file, reads it, puts it on stage inside a TouchGroup
 * and has `listen` collect the names of tapped widgets in `tapped`. Faulty layouts are judged by
 * the captured log, in which each fault has to appear once and in order, and by what still works
 * afterwards.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class WidgetTest : public support::Stage {
protected:
    Widget& show(const std::string& widgets) {
        folder.write("test.csb", "<panel w='960' h='540'>\n" + widgets + "</panel>");
        Widget* root = readLayout("test.csb");
        scene().addChild(TouchGroup::create(root));
        listen(*root);
        return *root;
    }
    void listen(Node& node) {
        if (auto* widget = dynamic_cast<Widget*>(&node)) {
            // Names are appended and not replaced, so `tapped` also gives away a tap too many.
            widget->setOnTouch([this](Widget& touched, TouchEvent event) {
                if (event == TouchEvent::Ended) tapped += touched.getName();
            });
        }
        for (const auto& child : node.getChildren()) listen(*child);
    }
    support::ScratchFolder folder;
    support::CapturedLog log;
    std::string tapped;
};

TEST_F(WidgetTest, EachOfTheFourFlagsHasItsOwnEffectOnTaps) {
    const std::pair<std::string, std::string> cases[] = {{"", "top"},
                                                         {"visible='false'", "below"},
                                                         {"enabled='false'", "below"},
                                                         {"touchable='false'", "below"},
                                                         {"bright='false'", "top"}};
    // The two buttons cover the same place, and the one written last lies on top. A flag that
    // takes `top` out of the touch lets it through to `below`; `bright` must not.
    for (const auto& [flag, winner] : cases) {
        scene().removeAllChildren();
        tapped.clear();
        Widget& root = show(
            "<button name='below' x='50' y='50' w='80' h='80'/><button name='top' x='50' y='50' w='80' "
            "h='80' " +
            flag + "/>");
        tap({50, 50});
        EXPECT_EQ(tapped, winner) << flag;
        EXPECT_TRUE(findWidget(root, "top")) << flag;
    }
}

TEST_F(WidgetTest, ClippedPartsReleasesOutsideAndDragsInAListAreNoTaps) {
    Widget& root = show(R"(<list name='list' x='100' y='100' w='100' h='100'>
        <button name='a' w='100' h='80'/><button name='b' w='100' h='80'/></list>
        <button name='c' x='500' y='300' w='50' h='50'/>)");
    // The tap lands below the list, where a part of its content is clipped away, and the first
    // drag ends outside `c`. The two buttons of 80 make 160 of content in a view of 100, so the
    // list can scroll by 60, just the length of the second drag; it ends at offset 0, where the
    // tap at 130 falls on `b`.
    tap({150, 60});
    drag({500, 300}, {600, 300});
    drag({150, 130}, {150, 190});
    EXPECT_EQ(tapped, "");
    run(2);
    EXPECT_EQ(widgetIn<ListView>(root, "list").getOffset(), Vec2(0, 0));
    tap({150, 130});
    EXPECT_EQ(tapped, "b");
}

TEST_F(WidgetTest, ChildrenStandOnAnImagesAnchorButAPanelsCornerAndClonesAreDeep) {
    Widget& root =
        show(R"(<image name='image' x='100' y='100' w='40' h='40'><label name='text' x='5' text='a'/></image>
        <panel name='panel' x='300' y='100' w='40' h='40' anchorX='0.5' anchorY='0.5'><label name='text' x='5'/></panel>)");
    // The image's child counts from the image's own 100,100. The panel has its middle at 300,100
    // and so its corner at 280,80, from which x 5 gives 285,80.
    EXPECT_EQ(widgetIn(root, "image/text").getWorldPosition(), Vec2(105, 100));
    EXPECT_EQ(widgetIn(root, "panel/text").getWorldPosition(), Vec2(285, 80));
    auto& copy = widgetIn<Label>(*root.clone(), "image/text");
    copy.setText("齐天大圣");
    EXPECT_EQ(copy.getSize().width, 4 * copy.getFontSize());
    EXPECT_EQ(widgetIn(root, "image/text").getText(), "a");
}

TEST_F(WidgetTest, AFaultyLayoutNamesItsLineAndTheRestStillWorks) {
    Widget& root = show("<slider/>\n<label name='label' x='far'/><image image='none.png'/>");
    // Asking for a label as a button is answered with a logged fault, the fourth, and with
    // something that can still be called.
    widgetIn<Button>(root, "label").setText("goes nowhere");
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("test.csb:2"), HasSubstr("test.csb:3"),
                                        HasSubstr("none.png"), HasSubstr("\"label\"")));
}

TEST_F(WidgetTest, NumbersOutOfReachAreBadValues) {
    Widget& root =
        show("<label name='a' text='x' w='50' h='20' fontSize='-17' tag='1e30' z='inf' opacity='nan'/>");
    const auto& label = widgetIn<Label>(root, "a");
    EXPECT_EQ(label.getTag(), Node::kNoTag);
    EXPECT_EQ(label.getOpacity(), 255);
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("test.csb:2: bad \"fontSize\""), HasSubstr("bad \"tag\""),
                                        HasSubstr("bad \"z\""), HasSubstr("bad \"opacity\"")));
}

TEST_F(WidgetTest, ALayoutNestedAbsurdlyDeepIsRefusedAndTheNextOneWorks) {
    std::string panels = "<panel name='top'>\n";
    for (int i = 0; i < 20000; ++i) panels += "<panel>";
    for (int i = 0; i < 20000; ++i) panels += "</panel>";
    folder.write("deep.csb", panels + "</panel>");
    const Widget* deep = readLayout("deep.csb");
    EXPECT_EQ(deep->getName(), "deep.csb");
    EXPECT_TRUE(deep->getChildren().empty());
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("deep.csb:2: elements nested more than")));
    show("<button name='ok' w='100' h='100'/>");
    tap({50, 50});
    EXPECT_EQ(tapped, "ok");
}

TEST_F(WidgetTest, TextWrapsWhateverItHolds) {
    const auto lines = [](std::string_view text, float width) {
        std::vector<std::string> broken;
        const std::u32string characters = font::decode(text);
        for (const auto line : font::breakLines(characters, 20, width)) broken.push_back(font::encode(line));
        return broken;
    };
    // At size 20 four characters take 80 of the 85, and the full stop is the fifth. It may not
    // begin a line, so the character before it goes down with it. The empty line is kept, and the
    // space at a break is dropped.
    EXPECT_THAT(lines("山水云雾。\n\nmisty peaks", 85), ElementsAre("山水云", "雾。", "", "misty", "peaks"));
    // A line takes at least one character even if that is wider than the line, or breaking would
    // not get ahead.
    EXPECT_THAT(lines("ab", 1), ElementsAre("a", "b"));
    EXPECT_THAT(lines("a\xe5\xb1", 500), ElementsAre("a\uFFFD"));
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndTellsOnlyOfTyping) {
    using Event = TextField::Event;
    std::vector<Event> events;
    EditBox* box = scene().add(EditBox::create(Size{200, 40}), kScreenCenter);
    box->setMaxLength(3);
    box->setOnEdit([&](TextField&, Event event) { events.push_back(event); });
    // The listener is already set, so a report of this change would show up in `events`; the one
    // Changed belongs to the typing.
    box->setText("a");
    tap(kScreenCenter);
    // One character is there and three are allowed, so two of the three typed fit. Counted in
    // bytes, none would.
    TextField::focused()->insert("悟空来");
    tap({1, 1});
    EXPECT_EQ(box->getText(), "a悟空");
    EXPECT_THAT(events, ElementsAre(Event::Began, Event::Changed, Event::Ended, Event::Return));
}

TEST_F(WidgetTest, ATableReusesItsCellsAndScrollsUnderTheirButtons) {
    int built = 0;
    int touched = -1;
    const auto fill = [&](Node& cell, int index) {
        // Runs whenever a cell is given a row. The button is built for a cell that has none, and a
        // reused cell just gets the new row's name. A view 200 tall shows four rows of 50, or
        // parts of five, so five cells do for 1000 rows.
        if (cell.getChildren().empty()) {
            ++built;
            Button* button = cell.add(TouchGroup::create())->add(Button::create(), {25, 25});
            button->setSize({50, 50});
            listen(*button);
        }
        cell.getChildren()[0]->getChildren()[0]->setName(std::to_string(index));
    };
    TableView* table = scene().add(TableView::create(TableView::Source{[] { return 1000; },
                                                                       [](int) {
                                                                           return Size{200, 50};
                                                                       },
                                                                       fill},
                                                     Size{200, 200}));
    table->setOnCellTouched([&](Node&, int index) { touched = index; });
    table->reloadData();
    // The drag starts on a button and must still scroll, far enough for row 0 to lose its cell,
    // without counting as a tap.
    drag({25, 25}, {25, 190});
    run(3);
    EXPECT_FALSE(table->cellAt(0));
    table->setContentOffset(table->getMaxOffset());
    // At the greatest offset row 999 lies lowest, from 0 to 50, and its button keeps the touch
    // from the cell. The later tap at 150,75 is beside the button of row 998 and reaches the cell
    // itself.
    tap({25, 25});
    EXPECT_EQ(tapped, "999");
    EXPECT_EQ(touched, -1);
    tap({150, 75});
    EXPECT_EQ(touched, 998);
    EXPECT_LE(built, 5);
}

}  // namespace
}  // namespace engine
