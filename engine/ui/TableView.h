#pragma once

#include <map>

#include "engine/scene/Layer.h"
#include "engine/ui/Scroller.h"

namespace engine {

/// A clipping window on a larger container node. It takes touches itself, at priority 0 and without
/// swallowing unless `enableTouch` says otherwise.
class ScrollView : public Layer {
    CREATABLE(ScrollView);

public:
    /// The content is as large as the container, or as `setContentSize` says.
    explicit ScrollView(Size viewSize, Node* container = nullptr);

    Node* getContainer() const { return container_; }
    void setSize(Size viewSize) override;
    void setContentSize(Size size);
    Size getContentSize() const { return scroller_.contentSize; }
    ScrollDirection getDirection() const { return scroller_.direction; }
    void setDirection(ScrollDirection direction) { scroller_.direction = direction; }
    void setBounces(bool bounces) { scroller_.bounces = bounces; }
    void setClipping(bool clips) { clips_ = clips; }

    /// The place of the container's lower left corner in the view.
    Vec2 getContentOffset() const { return scroller_.getOffset(); }
    /// Goes to any offset, at once or over a time, and ends a glide.
    void setContentOffset(Vec2 offset, float seconds = 0);
    Vec2 getMinOffset() const { return scroller_.minOffset(); }
    Vec2 getMaxOffset() const { return scroller_.maxOffset(); }
    Vec2 clampOffset(Vec2 offset) const { return scroller_.clamped(offset); }
    void stopScrolling() { scroller_.stop(); }
    bool isScrolling() const { return scroller_.isMoving(); }
    /// Whether a finger is on the view, and whether it has dragged it.
    bool isHeld() const { return scroller_.isHeld(); }
    bool isDragged() const { return scroller_.isDragged(); }
    void setOnScroll(std::function<void()> listener) { onScroll_ = std::move(listener); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { scroller_.letGo(); }
    void touchCancelled(const Touch&) override { scroller_.letGo(); }
    bool scrollsOnDrag() const override { return isTouchEnabled(); }
    void onEnter() override;
    void onExit() override;

protected:
    /// After each change of the offset.
    virtual void didScroll();
    bool clipsChildren() const override { return clips_; }

private:
    void showOffset();

    Scroller scroller_;
    RefPtr<Node> container_;
    Timer clock_;
    bool clips_ = true;
    std::function<void()> onScroll_;
};

/// A scrolling row or column that builds only the cells on show and reuses those that leave it.
/// Cells run from the left, or from the top.
class TableView : public ScrollView {
    CREATABLE(TableView);

public:
    struct Source {
        std::function<int()> count;
        std::function<Size(int index)> cellSize;
        /// Fills a cell for an index. A cell that has no children yet is new; any other is reused.
        std::function<void(Node& cell, int index)> fill;
    };
    using CellListener = std::function<void(Node& cell, int index)>;

    /// Shows nothing until the first `reloadData`.
    TableView(Source source, Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    /// Asks the source again and goes back to the first cell.
    void reloadData();
    /// Fills one cell again, if it is on show.
    void updateCell(int index);
    /// Null unless the cell is on show.
    Node* cellAt(int index) const;
    int getCellCount() const { return static_cast<int>(edges_.size()) - 1; }
    Size getCellSize(int index) const { return source_.cellSize(index); }
    /// A cell's lower left corner in the container.
    Vec2 offsetOfCell(int index) const;
    /// The cell at a point of the container, or the nearest; -1 when there are no cells.
    int indexAt(Vec2 point) const;
    /// For a tap that no widget of the cell has taken.
    void setOnCellTouched(CellListener listener) { onCellTouched_ = std::move(listener); }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void didScroll() override;

private:
    bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
    void recycle(int index);
    void showCells();

    Source source_;
    /// Where each cell starts along the table, and where the last one ends.
    std::vector<float> edges_{0};
    std::map<int, RefPtr<Node>> shown_;
    RefVector<Node> spare_;
    bool tapPending_ = false;
    CellListener onCellTouched_;
};

}  // namespace engine
