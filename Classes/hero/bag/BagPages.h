#pragma once

#include "Prelude.h"
#include "engine/ui/ScrollPanel.h"

namespace tarno {

class Item;

/// Fills the bag's page view, its row of page marks and its count. Pages are built as they come near.
class BagPages : public Node {
    CREATABLE(BagPages);

public:
    /// `onSlotTapped` gets the slot's index in the whole bag.
    BagPages(Widget& root, Widget* pageModel, std::function<void(int)> onSlotTapped);

    /// Builds the pages that were left for after the screen's entrance.
    void buildFirstPages();
    /// Shows the bag as it now is.
    void refreshBeiBaoData();
    /// Null for a slot that is empty or locked.
    Item* itemAt(int index) const;
    /// Turns to an item and gives its slot; null when the bag does not show it.
    Widget* reveal(const Item& item);

    void prePage() { setPage(pages_.getCurrentPage() - 1); }
    void nextPage() { setPage(pages_.getCurrentPage() + 1); }

private:
    bool validPage(int page) const { return page >= 0 && page < pageCount_; }
    /// Whether a position within a page holds a slot.
    static bool validPosition(int position);
    void setPage(int page, bool animated = true);
    void buildIndicator();
    void buildPages(int count);
    /// Redraws every page built so far, so that none keeps an old look for when it is turned to.
    void refreshPagePanel();
    void refreshPage(int page);
    void showSlot(Node& slot, int index) const;
    void pageViewEvent(int page);

    Widget& root_;
    PageView& pages_;
    RefPtr<Widget> pageModel_;
    std::function<void(int)> onSlotTapped_;
    int capacity_;
    int pageCount_;
    std::vector<Widget*> pageMarks_;
    RefVector<Item> items_;
};

}  // namespace tarno
