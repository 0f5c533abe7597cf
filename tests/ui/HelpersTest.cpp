/*
 * Drives the UI helpers on a test stage and compares what they report, or where they come to rest,
 * with worked values. Scroll offsets are zero at the start and grow negative as the content moves
 * left. A check that waits for an animation or a fling runs frames first, while a snap by the
 * table's adjustScroll is read at once. Loops that put a fresh view on the scene clear it before
 * the next pass, so that a drag meets one view.
 */
#include <gmock/gmock.h>

#include "tests/support/Stage.h"
#include "ui/DigitRollView.h"
#include "ui/ListViews.h"
#include "ui/StrokeLabel.h"
#include "ui/UILabelUtils.h"
#include "ui/UIUtils.h"
#include "ui/jishiqi.h"

namespace {
using namespace tarno;
using testing::ElementsAre;

using Countdown = support::Stage;

TEST_F(Countdown, TellsEachSecondAndGoesOnAtZero) {
    std::vector<std::string> told;
    jishiqi* clock = scene().add(jishiqi::create(0, 2, [&](jishiqi& it, jishiqi::State state) {
        told.push_back(fmt::format("{}:{} {}", it.getFen(), it.getMiao(), static_cast<int>(state)));
    }));
    // The first entry is the state before a second has passed; four ticks follow, and the extra
    // tenth keeps the fourth clear of the end of the run. The clock stays at 0:0 and goes on
    // telling.
    run(4.1f);
    EXPECT_THAT(told, ElementsAre("0:2 -1", "0:1 1", "0:0 1", "0:0 0", "0:0 0"));
    told.clear();
    for (const int minutes : {10, 11}) {
        clock->resetTime(minutes, 0);
        run(1);
    }
    EXPECT_THAT(told, ElementsAre("10:0 -1", "9:59 1", "11:0 -1", "10:59 2"));
}

class Roll : public support::Stage, public OnDightRollListener {
protected:
    std::vector<int> roll(DightRollEffect::Type type, int target, float step = kFrame) {
        shown_.clear();
        ends_ = 0;
        const auto effect = makeRef<DightRollEffect>(target);
        effect->setRollType(type);
        effect->setListener(this);
        effect->startRoll();
        run(10, step);
        EXPECT_EQ(ends_, 1);
        // The returned list is a copy, so a later roll can clear shown_ without touching it.
        return shown_;
    }
    void scrollEnd(DightRollEffect*) override { ++ends_; }
    void scrollNotify(DightRollEffect*, int, int value) override { shown_.push_back(value); }

    std::vector<int> shown_;
    int ends_ = 0;
};

TEST_F(Roll, EveryKindEndsOnItsTarget) {
    using Type = DightRollEffect::Type;
    const std::vector<int> approach = roll(Type::Approach, 25);
    // These values fit steps of a tenth of what remains, rounded down: 25 gives 2, 23 gives 2, 21
    // gives 2, 19 gives 1.
    EXPECT_THAT(std::vector(approach.begin(), approach.begin() + 4), ElementsAre(2, 4, 6, 7));
    EXPECT_THAT(std::vector(approach.end() - 2, approach.end()), ElementsAre(23, 25));
    for (const Type type : {Type::Linear, Type::Approach, Type::SlotMachine}) {
        for (const int target : {0, 5, 9876}) EXPECT_EQ(roll(type, target).back(), target);
    }
}

TEST_F(Roll, AFloatingNumberStaysUntilItsRollHasEnded) {
    DigitRollView::create(-2'000'000)->show();
    run(2.5f);
    EXPECT_EQ(scene().getChildren().size(), 1u);
    run(5);
    EXPECT_TRUE(scene().getChildren().empty());
}

class Lists : public support::Stage {
protected:
    TableView::Source cells() {
        // The count is read through the fixture at the time of the call, so a test can change
        // count_ and then reload the table.
        return {[this] { return count_; }, [](int) { return Size{100, 100}; }, [](Node&, int) {}};
    }
    int count_ = 10;
};

TEST_F(Lists, ThePickerRestsOnTheNearestPageAndCanBeFlung) {
    MyScrollView* picker = scene().add(MyScrollView::create(110, Size{330, 100}));
    picker->setDirection(ScrollDirection::Horizontal);
    picker->setContentSize({110 * 101, 100});
    // Pages are 110 wide and rest 2 points further on. 385 is exactly 3.5 pages and stays on 3,
    // while 386 goes to 4. With 101 pages and three on show the last resting page is 98, however
    // far out the offset lies.
    for (const auto& [x, page] : {std::pair{80, 0}, {-385, 3}, {-386, 4}, {-20000, 98}, {-330, 3}}) {
        picker->setContentOffset({x, 0});
        picker->adjustScroll();
        run(0.5f);
        EXPECT_EQ(picker->getScrollIndex(), page) << x;
        EXPECT_EQ(picker->getContentOffset().x, -110 * page - 2);
    }
    // The 150 points alone would take page 3 from -332 to -482, nearest to page 4; page 8 shows
    // what the fling adds.
    drag({300, 50}, {150, 50}, 6);
    run(1);
    EXPECT_EQ(picker->getScrollIndex(), 8);
}

TEST_F(Lists, ThePickerIsFlungOnlyByADragOfMoreThanAHundredPoints) {
    // Both drags end nearest to page 1, at -102 and -103; the one extra point sets off the fling
    // that carries on to page 4.
    for (const auto& [travel, page] : {std::pair{100, 1}, {101, 4}}) {
        SCOPED_TRACE(fmt::format("a drag of {}", travel));
        MyScrollView* picker = scene().add(MyScrollView::create(110, Size{330, 100}));
        picker->setDirection(ScrollDirection::Horizontal);
        picker->setContentSize({110 * 101, 100});
        picker->setContentOffset({-2, 0});
        drag({300, 50}, {300.f - travel, 50}, 6);
        run(1);
        EXPECT_EQ(picker->getScrollIndex(), page);
        scene().removeAllChildren();
    }
}

TEST_F(Lists, ATableSnapsToTheCellAtItsLeftEdgeAndNeverPastTheLastFive) {
    // The cell under the point one past the left edge; ten cells of 100, five of them on show.
    auto* table = scene().add(MyTableView::create(cells(), Size{500, 100}, ScrollDirection::Horizontal));
    // At -398 the point is 399, in cell 3; at -399 it is 400, the start of cell 4. At -600 it lies
    // in cell 6, but ten cells less five on show leave 5 as the last to snap to.
    for (const auto& [x, snapped] : {std::pair{-398, -300},
                                     {-399, -400},
                                     {-400, -400},
                                     {-450, -400},
                                     {-499, -500},
                                     {-550, -500},
                                     {-600, -500}}) {
        table->setContentOffset({static_cast<float>(x), 0});
        table->adjustScroll();
        EXPECT_EQ(table->getContentOffset().x, snapped) << x;
    }
    count_ = 3;
    table->reloadData();
    table->setContentOffset({-150, 0});
    table->adjustScroll();
    EXPECT_EQ(table->getContentOffset().x, 0);
}

TEST_F(Lists, ATableSnapsToACellAndKeepsItsPlaceOverAReload) {
    auto* table = scene().add(MyTableView::create(cells(), Size{500, 100}, ScrollDirection::Horizontal));
    drag({400, 50}, {170, 50});
    run(1);
    EXPECT_EQ(table->getContentOffset().x, -200);
    table->setContentOffset({-700, 0});
    table->adjustScroll();
    EXPECT_EQ(table->getContentOffset().x, -500);
    count_ = 8;
    TableViewUtils::reloadKeepPos(table);
    // Eight cells leave 800 - 500 = 300 points to scroll, so the former -500 is drawn back.
    EXPECT_EQ(table->getContentOffset().x, -300);
}

TEST_F(Lists, ATableSnapsOnlyAfterADragOfMoreThanTwentyNinePoints) {
    for (const auto& [travel, snaps] : {std::pair{29, false}, {30, true}, {60, true}}) {
        SCOPED_TRACE(fmt::format("a drag of {}", travel));
        auto* table = scene().add(MyTableView::create(cells(), Size{500, 100}, ScrollDirection::Horizontal));
        // Starting half a cell off makes an end without a snap visible, since a drag of 29 from
        // here reaches no multiple of 100.
        table->setContentOffset({-250, 0});
        drag({400, 50}, {400.f - travel, 50});
        run(1);
        const float x = table->getContentOffset().x;
        EXPECT_EQ(std::fmod(x, 100.f) == 0, snaps) << "at " << x;
        scene().removeAllChildren();
    }
}

TEST_F(Lists, PagesCanBeSkippedToAndKnowWhereTheyRest) {
    KavPageView* pages = scene().add(KavPageView::create(cells(), Size{100, 100}));
    pages->skipToCell(4);
    tap({50, 50});
    // -1 stands for pages on the move; the tap during the travel must not stop them short of 4.
    EXPECT_EQ(pages->getRestingCell(), -1);
    run(0.5f);
    EXPECT_EQ(pages->getRestingCell(), 4);
}

TEST_F(Lists, ArrowsMoveARowByOneItemWithinItsEnds) {
    ScrollPanel* row = scene().add(ScrollPanel::create());
    row->setDirection(ScrollDirection::Horizontal);
    row->setSize({390, 100});
    row->setInnerSize({910, 100});
    // Seven items less the three on show leave four steps, 520 points, so a fifth step right, or a
    // step left at the start, changes nothing.
    for (const auto& [direction, x] :
         {std::pair{-1, 0}, {1, -130}, {1, -260}, {1, -390}, {1, -520}, {1, -520}, {-1, -390}}) {
        UIScrollViewUtils::moveScrollViewHroizon(row, 7, 3, 130, direction);
        run(0.5f);
        EXPECT_NEAR(row->getOffset().x, x, 0.01);
    }
}

TEST_F(Lists, AnArrowBackGoesToTheStartOfAnItemShownByMoreThanATenth) {
    // Seven items of 130, three on show: a percent is of 520 points.
    for (const auto& [from, to] : {std::pair{-285.f, -130.f}, {-288.f, -260.f}, {-60.f, 0.f}}) {
        ScrollPanel* row = scene().add(ScrollPanel::create());
        row->setDirection(ScrollDirection::Horizontal);
        row->setSize({390, 100});
        row->setInnerSize({910, 100});
        row->scrollToPercentHorizontal(-from / 520 * 100);
        ASSERT_NEAR(row->getOffset().x, from, 0.01);
        // From -285, 25 points into item 2, the arrow goes on to the start of item 1; from -288,
        // 28 points in, it stops at item 2's own start, -260.
        UIScrollViewUtils::moveScrollViewHroizon(row, 7, 3, 130, -1);
        run(0.5f);
        EXPECT_NEAR(row->getOffset().x, to, 0.01) << "from " << from;
        scene().removeAllChildren();
    }
}

TEST(Qualities, EachHasItsFrameAndItsNameColourAndAnyOtherNoFrameAndCyan) {
    const std::string white = "common/common_white_kuang.png", blue = "common/common_blue_kuang.png";
    // 0 shares the white frame of 1 but not its name colour, and 3 and 5 share a frame. 6, 9 and
    // 11 lie beside the known values and -1 below them.
    const std::tuple<int, std::string, std::tuple<int, int, int>> qualities[] = {
        {-1, "", {0, 255, 255}},     {0, white, {0, 255, 255}},
        {1, white, {255, 255, 255}}, {2, "common/common_green_kuang.png", {0, 255, 0}},
        {3, blue, {0, 255, 255}},    {4, "common/common_zhise_kuang.png", {245, 10, 138}},
        {5, blue, {0, 255, 255}},    {6, "", {0, 255, 255}},
        {9, "", {0, 255, 255}},      {10, "common/cheng_box.png", {255, 153, 0}},
        {11, "", {0, 255, 255}},
    };
    for (const auto& [quality, frame, colour] : qualities) {
        EXPECT_EQ(UIUtils::getIconKuangForQulity(quality), frame) << quality;
        const Color name = UIUtils::getColorByQulity(quality);
        EXPECT_EQ(std::tuple(int{name.r}, int{name.g}, int{name.b}), colour) << quality;
    }
}

using LabelEffects = support::Stage;

TEST_F(LabelEffects, FollowTheTextAndReplaceEachOther) {
    const auto redPixels = [] {
        const Bitmap frame = capture();
        return std::count_if(frame.pixels.begin(), frame.pixels.end(),
                             [](Color c) { return c.r > c.g + 100; });
    };
    Label* label = scene().add(Label::create("山水云雾", 40), kScreenCenter);
    for (const auto effect : {UILabelUtils::setUILabelShadow, UILabelUtils::setUILabelStroke}) {
        label->setText("山水云雾");
        effect(label, colors::kRed, 3);
        EXPECT_GT(redPixels(), 100);
        // An effect that kept its own copy of the old text would still leave red here.
        label->setText("");
        EXPECT_EQ(redPixels(), 0);
    }
    label->setText("山水云雾");
    UILabelUtils::setUILabelBlod(label, 1);
    EXPECT_EQ(redPixels(), 0);
    scene().add(StrokeLabel::create(Label::create("山水", 40), colors::kRed, colors::kWhite, 4.f));
    EXPECT_GT(redPixels(), 500);
}

}  // namespace
