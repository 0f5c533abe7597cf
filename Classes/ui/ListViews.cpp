/*
 * Brings scrolling content to rest on whole pages, cells or items, and lays out rows of two cells.
 * MyScrollView and MyTableView settle through `adjustScroll`, which first drops scheduled work and
 * then slides to the place it has worked out. KavPageView instead counts frames without movement
 * to find when a scroll is over. The free functions work on a table or panel handed in by the
 * caller and keep no state of their own.
 */
#include "ui/ListViews.h"

#include <algorithm>

#include "util/Format.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

constexpr int kPickerPages = 99;
constexpr int kPageInset = 2;
constexpr int kShortestFling = 100;
/// In points a millisecond.
constexpr float kSlowestFling = 0.1f;
constexpr float kFlingReach = 400;
constexpr float kFlingSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kMillisecondsPerSecond = 1000;

constexpr int kLongestSidewaysTap = 29;
constexpr int kCellsOnShow = 5;
/// In points a second.
constexpr int kSnapSpeed = 2000;

constexpr int kStillFramesAtRest = 4;

// Measured against the items passed, not against one item: after 5 items the view must stand
// beyond 5.5.
constexpr float kPartlyShownShare = 0.1f;

constexpr int kGridColumns = 2;
constexpr int kGridRowsOnShow = 3;
constexpr float kFirstColumnX = 15;
/// Between the first column's right edge and the second's left.
constexpr float kSecondColumnGap = 40;

// Negative to the left. The fraction is dropped, so a drag of 29.9 points counts as 29 and still
// passes as a tap.
int sidewaysTravel(const Touch& touch) {
    return static_cast<int>(touch.location.x - touch.start.x);
}

}  // namespace

// A width below 1 is raised to 1, since `adjustScroll` divides by it.
MyScrollView::MyScrollView(int pageWidth, Size viewSize, Node* container)
    : ScrollView(viewSize, container), pageWidth_(std::max(1, pageWidth)) {}

bool MyScrollView::touchBegan(const Touch& touch) {
    if (!ScrollView::touchBegan(touch)) return false;
    // A touch during a fling cancels the settling still due, which would otherwise move the page
    // under the finger.
    unscheduleAll();
    touchMilliseconds_ = 0;
    schedule("touch", 0, [this](float seconds) {
        touchMilliseconds_ += static_cast<int>(seconds * kMillisecondsPerSecond);
    });
    return true;
}

void MyScrollView::touchEnded(const Touch& touch) {
    ScrollView::touchEnded(touch);
    unscheduleAll();
    const int travel = sidewaysTravel(touch);
    const float speed =
        touchMilliseconds_ > 0 ? static_cast<float>(std::abs(travel)) / touchMilliseconds_ : 0;
    // A touch that ends before the clock has ticked has speed 0, and so settles at once.
    if (std::abs(travel) <= kShortestFling || speed <= kSlowestFling) {
        MyLog::d("scroll   Touch   end");
        return adjustScroll();
    }
    const Vec2 offset = getContentOffset();
    if (offset.x >= 0 || offset.x <= -kPickerPages * pageWidth_) return adjustScroll();
    // The logarithm tames quick flings: 200 points in 100 milliseconds give speed 2 and a reach of
    // about 439 points, while twice that speed gives about 644.
    setContentOffset(offset + Vec2{std::copysign(kFlingReach * std::log1p(speed), travel), 0}, kFlingSeconds);
    // Settling starts from the offset the fling has reached, so it waits until the slide is over.
    scheduleOnce(kFlingSeconds, [this] { adjustScroll(); });
}

void MyScrollView::touchCancelled(const Touch& touch) {
    ScrollView::touchCancelled(touch);
    adjustScroll();
}

void MyScrollView::adjustScroll() {
    unscheduleAll();
    const int scrolled = static_cast<int>(-getContentOffset().x);
    // Rounds to the nearest page, a half going back: with pages 100 wide, 250 gives page 2 and 251
    // page 3. The clamp below catches offsets pulled past either end.
    const int nearest = scrolled / pageWidth_ + (scrolled % pageWidth_ > pageWidth_ / 2 ? 1 : 0);
    scrollIndex_ = std::clamp(nearest, 0, kPickerPages - 1);
    setContentOffset({-scrollIndex_ * pageWidth_ - kPageInset, getContentOffset().y}, kSettleSeconds);
}

bool MyTableView::init() {
    reloadData();
    return true;
}

bool MyTableView::touchBegan(const Touch& touch) {
    draggedSideways_ = false;
    return TableView::touchBegan(touch);
}

void MyTableView::touchMoved(const Touch& touch) {
    TableView::touchMoved(touch);
    // Stays set even if the finger returns to where it began; the next touch clears it.
    if (std::abs(sidewaysTravel(touch)) > kLongestSidewaysTap) draggedSideways_ = true;
}

void MyTableView::touchEnded(const Touch& touch) {
    TableView::touchEnded(touch);
    if (draggedSideways_) adjustScroll();
    // Called through a copy, so that a callback may set another one while it runs.
    if (const auto callback = onScrollEnd_) callback(*this);
}

void MyTableView::touchCancelled(const Touch& touch) {
    TableView::touchCancelled(touch);
    adjustScroll();
}

void MyTableView::adjustScroll() {
    unscheduleAll();
    if (getDirection() == ScrollDirection::Both) return;
    const Vec2 corner = -getContentOffset() + Vec2{1, 0};
    // With fewer than five cells the upper bound is negative, and the outer `max` brings it back
    // to 0.
    const int cell = std::max(0, std::min(indexAt(corner), getCellCount() - kCellsOnShow));
    const Vec2 target = -offsetOfCell(cell);
    const Vec2 way = target - corner;
    const int distance = static_cast<int>(getDirection() == ScrollDirection::Horizontal ? way.x : way.y);
    const int wholeSeconds = std::abs(distance) / kSnapSpeed;
    setContentOffset(clampOffset(target), static_cast<float>(wholeSeconds));
}

bool KavPageView::init() {
    reloadData();
    scheduleUpdate();
    return true;
}

bool KavPageView::touchBegan(const Touch& touch) {
    if (!TableView::touchBegan(touch)) return false;
    // A touch during a scroll already under way does not start a new one.
    if (!std::exchange(scrolling_, true)) {
        restingCell_ = -1;
        stillFrames_ = 0;
    }
    return true;
}

void KavPageView::update(float /*seconds*/) {
    // The offset is remembered even at rest, so that a scroll's first frame is compared with the
    // frame before it.
    const bool moved = std::exchange(lastOffset_, getContentOffset()) != getContentOffset();
    if (!scrolling_) return;
    stillFrames_ = moved || isHeld() ? 0 : stillFrames_ + 1;
    // Rest is declared on the fifth still frame in a row.
    if (stillFrames_ > kStillFramesAtRest) scrollEnded();
}

void KavPageView::scrollEnded() {
    scrolling_ = false;
    const Vec2 centre = getSize().center() - getContentOffset();
    restingCell_ = indexAt(centre);
    if (!cellAt(restingCell_)) return;
    const Vec2 gap = cellAt(restingCell_)->getBoundingBox().center() - centre;
    MyLog::d("cell  adjust x =%f , y= %f", gap.x, gap.y);
}

void KavPageView::skipToCell(int index) {
    if (getDirection() != ScrollDirection::Vertical || getContentSize().height <= getSize().height) return;
    index = std::clamp(index, 0, getCellCount() - 1);
    // Puts the cell's top edge at the view's: with a view 400 high and a cell 100 high at 600, the
    // offset is -300 and the cell spans 300 to 400.
    setContentOffset(clampOffset({0, getSize().height - getCellSize(index).height - offsetOfCell(index).y}));
}

void TableViewUtils::reloadKeepPos(TableView* table) {
    // Read before the reload but clamped after it, against the bounds of the new content.
    const Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(table->clampOffset(offset));
}

// With cells 300 wide the columns start at 15 and 340.
Vec2 placeInColumn(int column, float cellWidth) {
    return {column == 0 ? kFirstColumnX : cellWidth + kSecondColumnGap, 0};
}

void fillTwoColumns(ScrollPanel& list, const Widget& model, int count, const char* rowNameFormat,
                    const std::function<void(Widget& cell, int index)>& fill) {
    const Size rowSize{kGridColumns * model.getSize().width, model.getSize().height};
    const int rows = std::max(kGridRowsOnShow, (count + kGridColumns - 1) / kGridColumns);
    list.setInnerSize({rowSize.width, rows * rowSize.height});
    Panel* row = nullptr;
    for (int index = 0; index < count; ++index) {
        const int rowNumber = index / kGridColumns, column = index % kGridColumns;
        if (column == 0) {
            // Heights count from the bottom, so row 0 of 4 stands at three row heights. The panel
            // made for an even index also serves the odd one after it.
            row = list.add(Panel::create(rowSize), {0, rowSize.height * (rows - 1 - rowNumber)});
            row->setName(formatText(rowNameFormat, rowNumber));
        }
        fill(*row->add(model.clone(), placeInColumn(column, model.getSize().width)), index);
    }
}

void UIScrollViewUtils::moveScrollViewHroizon(ScrollPanel* view, int count, int visible, float itemWidth,
                                              int direction) {
    // This also keeps a zero out of the divisions below.
    if (count <= visible || itemWidth <= 0) return;
    float items = -view->getOffset().x / itemWidth;
    // A hair is added because a step ends on a multiple of the width only up to rounding.
    const int passed = static_cast<int>(items + 1e-3f);
    if (direction == Forward) {
        items = passed + 1;
    } else if (direction == Back) {
        // A step back first uncovers a partly hidden item: from 2.4 it goes to 2, since 2.4 / 2 -
        // 1 is 0.2, but from 2.1 it goes to 1.
        const bool partlyShown = passed == 0 || items / passed - 1 > kPartlyShownShare;
        items = partlyShown ? passed : passed - 1;
    }
    // A share of the way that can be scrolled: item 3 of 10, with 4 on show, is 50 percent.
    view->scrollToPercentHorizontal(items / (count - visible) * 100, kStepSeconds);
}

}  // namespace tarno
