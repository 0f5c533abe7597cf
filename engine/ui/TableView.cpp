#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {

ScrollView::ScrollView(Size viewSize, Node* container) : container_(container ? container : Node::create()) {
    ScrollView::setSize(viewSize);
    scroller_.direction = ScrollDirection::Both;
    scroller_.contentSize = container_->getSize();
    add(container_.get());
    enableTouch();
}

void ScrollView::setSize(Size viewSize) {
    Layer::setSize(viewSize);
    scroller_.viewSize = viewSize;
}

void ScrollView::setContentSize(Size size) {
    scroller_.contentSize = size;
    container_->setSize(size);
}

void ScrollView::setContentOffset(Vec2 offset, float seconds) {
    scroller_.moveTo(offset, seconds);
    showOffset();
}

void ScrollView::showOffset() {
    if (container_->getPosition() == getContentOffset()) return;
    container_->setPosition(getContentOffset());
    didScroll();
}

void ScrollView::didScroll() {
    if (const auto listener = onScroll_) listener();
}

void ScrollView::onEnter() {
    Layer::onEnter();
    // Not one of the node's timers, which subclasses and owners are free to cancel.
    clock_ = Scheduler::instance().everyFrame(
        [this](float seconds) {
            if (!isActive()) return;
            scroller_.update(seconds);
            showOffset();
        },
        this);
}

void ScrollView::onExit() {
    clock_.reset();
    scroller_.letGo();
    Layer::onExit();
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!isShown() || !hits(touch.location)) return false;
    scroller_.grab();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    scroller_.follow(*this, touch);
    showOffset();
}

TableView::TableView(Source source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize), source_(std::move(source)) {
    setDirection(direction);
}

void TableView::reloadData() {
    while (!shown_.empty()) recycle(shown_.rbegin()->first);
    edges_.assign(1, 0);
    for (int index = 0, count = source_.count(); index < count; ++index) {
        const Size size = source_.cellSize(index);
        edges_.push_back(edges_.back() + (isHorizontal() ? size.width : size.height));
    }
    setContentSize(isHorizontal() ? Size{edges_.back(), getSize().height}
                                  : Size{getSize().width, edges_.back()});
    setContentOffset({0, getMinOffset().y});
    showCells();
}

void TableView::updateCell(int index) {
    if (Node* cell = cellAt(index); cell && index < source_.count()) source_.fill(*cell, index);
}

Node* TableView::cellAt(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.get();
}

Vec2 TableView::offsetOfCell(int index) const {
    if (index < 0 || index >= getCellCount()) return {};
    return isHorizontal() ? Vec2{edges_[index], 0} : Vec2{0, edges_.back() - edges_[index + 1]};
}

int TableView::indexAt(Vec2 point) const {
    const float distance = isHorizontal() ? point.x : edges_.back() - point.y;
    const auto after = std::upper_bound(edges_.begin() + 1, edges_.end(), distance);
    return std::min(static_cast<int>(after - edges_.begin()) - 1, getCellCount() - 1);
}

void TableView::recycle(int index) {
    const auto cell = shown_.extract(index);
    cell.mapped()->removeFromParent();
    spare_.push_back(cell.mapped());
}

void TableView::showCells() {
    const Rect window{-getContentOffset(), getSize()};
    // Half a point inside the window, so that a cell that only touches its edge is not built.
    const int first = std::max(0, indexAt({window.x + 0.5f, window.top() - 0.5f}));
    // The source may have shrunk since the last reload.
    const int last = std::min(indexAt({window.right() - 0.5f, window.y + 0.5f}), source_.count() - 1);
    while (!shown_.empty() && shown_.begin()->first < first) recycle(shown_.begin()->first);
    while (!shown_.empty() && shown_.rbegin()->first > last) recycle(shown_.rbegin()->first);
    for (int index = first; index <= last; ++index) {
        if (shown_.contains(index)) continue;
        if (spare_.empty()) spare_.emplace_back(Node::create());
        const RefPtr<Node> cell = shown_[index] = spare_.back();
        spare_.pop_back();
        cell->setSize(source_.cellSize(index));
        source_.fill(*cell, index);
        getContainer()->add(cell.get(), offsetOfCell(index));
    }
}

void TableView::didScroll() {
    showCells();
    ScrollView::didScroll();
}

bool TableView::touchBegan(const Touch& touch) {
    tapPending_ = !touch.swallowed;
    return ScrollView::touchBegan(touch);
}

void TableView::touchEnded(const Touch& touch) {
    const bool isTap = tapPending_ && !isDragged() && !touch.isDrag();
    ScrollView::touchEnded(touch);
    const int index = indexAt(getContainer()->toLocal(touch.location));
    const RefPtr<Node> cell = cellAt(index);
    const auto listener = onCellTouched_;
    if (isTap && listener && cell && cell->hits(touch.location) && index < source_.count())
        listener(*cell, index);
}

}  // namespace engine
