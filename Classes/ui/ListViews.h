#pragma once

#include "Prelude.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"

namespace tarno {

/// A horizontal picker of up to 99 pages that can be flung and always comes to rest on a page.
class MyScrollView : public ScrollView {
    CREATABLE(MyScrollView);

public:
    MyScrollView(int pageWidth, Size viewSize, Node* container = nullptr);

    /// The page on which it last came to rest, from 0.
    int getScrollIndex() const { return scrollIndex_; }
    /// Comes to rest on the nearest page.
    void adjustScroll();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    int pageWidth_;
    int scrollIndex_ = 0;
    int touchMilliseconds_ = 0;
};

/// A table that snaps to a cell after a sideways drag. It is filled as soon as it is made.
class MyTableView : public TableView {
    CREATABLE(MyTableView);

public:
    using TableView::TableView;
    bool init() override;

    /// Called at the end of every touch.
    void setScrollEndCallBack(std::function<void(MyTableView&)> callback) {
        onScrollEnd_ = std::move(callback);
    }
    /// Snaps to the cell at the left edge, but no further than the fifth from the end.
    void adjustScroll();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    bool draggedSideways_ = false;
    std::function<void(MyTableView&)> onScrollEnd_;
};

/// A table that notices when it has come to rest and can jump to a cell. It is filled as soon as it is made.
class KavPageView : public TableView {
    CREATABLE(KavPageView);

public:
    using TableView::TableView;
    bool init() override;

    /// Brings a cell to the top of a vertical table, as far as the content allows.
    void skipToCell(int index);
    /// The cell under the view's centre at the last rest; -1 while scrolling.
    int getRestingCell() const { return restingCell_; }

    bool touchBegan(const Touch& touch) override;
    void update(float seconds) override;

private:
    void scrollEnded();

    bool scrolling_ = false;
    Vec2 lastOffset_;
    int stillFrames_ = 0;
    int restingCell_ = -1;
};

/// An edit box that hands out the text field which does its work.
class MyEditBox : public EditBox {
    CREATABLE(MyEditBox);

public:
    using EditBox::EditBox;
    TextField* getEditBoxImpl() { return this; }
};

namespace TableViewUtils {

/// Reloads a table and stays as near to the former place as the new content allows.
void reloadKeepPos(TableView* table);

}  // namespace TableViewUtils

/// A vertical list of rows of two cells, filled from the top, as the server list and the heroes that take an
/// experience potion show. Each cell is a copy of `model`, placed in its column and then handed to `fill`
/// with its index; each row is a panel named by `rowNameFormat` with its number. The list is never shorter
/// than the rows its view shows, so that a short list starts at the top rather than the bottom.
void fillTwoColumns(ScrollPanel& list, const Widget& model, int count, const char* rowNameFormat,
                    const std::function<void(Widget& cell, int index)>& fill);
/// Where the cells of the first and second column of such a row stand.
Vec2 placeInColumn(int column, float cellWidth);

namespace UIScrollViewUtils {

enum Direction : int { Back = -1, Forward = 1 };

/// How long a step of `moveScrollViewHroizon` slides.
inline constexpr float kStepSeconds = 0.3f;

/// Scrolls a row of `count` items, of which `visible` are on show, by one item.
void moveScrollViewHroizon(ScrollPanel* view, int count, int visible, float itemWidth, int direction);

}  // namespace UIScrollViewUtils

}  // namespace tarno
