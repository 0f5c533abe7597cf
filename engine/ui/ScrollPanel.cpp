/*
 * Scrolls an inner area within a clipping panel and arranges lists and pages on it. The classes
 * share scroller_, which holds the offset, the sizes and the motion: followTouch feeds it touches,
 * update advances it, and childOrigin passes its offset on to the children. ListView and PageView
 * place their children and derive the inner size from them.
 */
#include "engine/ui/ScrollPanel.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr float kTurningShareOfPage = 0.15f;

}  // namespace

ScrollPanel::ScrollPanel() {
    setClipping(true);
    setTouchable(true);
}

void ScrollPanel::setInnerSize(Size size) {
    wantedSize_ = size;
    // The distance from the top left is measured before the sizes change and added to the new
    // corner after. In a view 100 high, growing the content from 300 to 400 turns an offset of
    // -150 into -250, both 50 below the top.
    const Vec2 scrolled = getOffset() - scroller_.topLeftOffset();
    scroller_.viewSize = getSize();
    scroller_.contentSize = {std::max(size.width, getSize().width), std::max(size.height, getSize().height)};
    scrollTo(scroller_.topLeftOffset() + scrolled);
}

void ScrollPanel::scrollToPercentHorizontal(float percent, float seconds) {
    // The smallest offset is negative: content 500 wide in a view of 200 has -300, so 50 percent
    // scrolls to -150.
    scrollTo({scroller_.minOffset().x * percent / 100, getOffset().y}, seconds);
}

void ScrollPanel::onEnter() {
    Panel::onEnter();
    scheduleUpdate();
}

void ScrollPanel::onExit() {
    // Otherwise a panel that leaves the scene under a finger could stay held.
    scroller_.letGo();
    Panel::onExit();
}

bool ScrollPanel::followTouch(TouchEvent event, const Touch& touch) {
    if (event == TouchEvent::Moved) return scroller_.follow(*this, touch);
    // The release does not depend on isTouchable, so a panel that is made untouchable during a
    // touch still lets go.
    if (event != TouchEvent::Began) {
        scroller_.letGo();
    } else if (isTouchable()) {
        scroller_.grab();
    }
    return false;
}

void ListView::pushBack(Node* item) {
    addChild(item);
    refresh();
}

void ListView::refresh() {
    const bool horizontal = scroller_.direction == ScrollDirection::Horizontal;
    const auto extent = [horizontal](const Rect& box) { return horizontal ? box.width : box.height; };
    // Starting at minus one gap leaves gaps only between items: three of 40 with spacing 10 make
    // 140.
    float length = -spacing_;
    for (const auto& item : getChildren()) length += extent(item->getBoundingBox()) + spacing_;
    // This precedes the placing, which counts down from the inner height. As that is at least the
    // panel's height, a short list sits at the top.
    setInnerSize(horizontal ? Size{length, 0} : Size{0, length});

    float used = 0;
    for (const auto& item : getChildren()) {
        const Rect box = item->getBoundingBox();
        const Vec2 corner{horizontal ? used : 0,
                          getInnerSize().height - box.height - (horizontal ? 0 : used)};
        // Moving by the distance between the corners works for any anchor or scale.
        item->setPosition(item->getPosition() + corner - box.origin());
        used += extent(box) + spacing_;
    }
}

void PageView::addPage(Widget* page) {
    addChild(page);
    // The new page is already counted, hence the minus one.
    const Vec2 corner{(getPageCount() - 1) * getSize().width, 0};
    page->setPosition(page->getPosition() + corner - page->getBoundingBox().origin());
    setInnerSize({getPageCount() * getSize().width, 0});
}

void PageView::removeAllPages() {
    removeAllChildren();
    setInnerSize({});
    current_ = 0;
}

Widget* PageView::getPage(int index) const {
    return index >= 0 && index < getPageCount() ? dynamic_cast<Widget*>(getChildren()[index].get()) : nullptr;
}

void PageView::scrollToPage(int index, bool animated) {
    // The inner max keeps the upper bound at 0 for a view without pages, as clamp needs ordered
    // bounds.
    current_ = std::clamp(index, 0, std::max(0, getPageCount() - 1));
    turning_ = true;
    scrollTo({-current_ * getSize().width, 0}, animated && isRunning() ? kTurnSeconds : 0);
}

void PageView::update(float seconds) {
    ScrollPanel::update(seconds);
    if (!turning_ || scroller_.isMoving() || scroller_.isHeld()) return;
    // Cleared before the call, so that a listener may start another turn with scrollToPage.
    turning_ = false;
    if (const auto listener = onTurned_) listener(current_);
}

bool PageView::followTouch(TouchEvent event, const Touch& touch) {
    const bool dragged = ScrollPanel::followTouch(event, touch);
    // How far the view is from the current page, in pages. At width 300 on page 1, an offset of
    // -360 gives 0.2 and turns to page 2, while -330 gives 0.1 and springs back. One drag turns at
    // most one page.
    const float pages = -getOffset().x / getSize().width - current_;
    if (event == TouchEvent::Ended && pages != 0) {
        scrollToPage(current_ + (std::abs(pages) < kTurningShareOfPage ? 0 : pages > 0 ? 1 : -1));
    }
    return dragged;
}

}  // namespace engine
