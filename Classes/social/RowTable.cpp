/*
 * Lays a table over an area of a layout and fills it with copies of a model row. A cell gets its
 * copy when it is first used and keeps it, so fill must set everything that differs between rows.
 */
#include "social/RowTable.h"

#include "ui/UIUtils.h"

namespace tarno {

TableView* addRowTable(Node& layer, const Widget& area, Widget& model, int priority,
                       std::function<int()> count, std::function<void(Widget& row, int index)> fill,
                       std::function<Size(int index)> cellSize) {
    model.setShown(false);
    const auto fillCell = [model = RefPtr<Widget>(&model), priority, fill = std::move(fill)](Node& cell,
                                                                                             int index) {
        if (cell.getChildren().empty()) {
            Widget* row = model->clone();
            // The clone is taken from a model that was hidden above.
            row->setShown(true);
            row->setPosition({});
            cell.addChild(TouchGroup::create(row, priority - 1));
        }
        fill(widgetIn(cell, model->getName()), index);
    };
    const Rect box = UIUtils::computeBoxForUIWidget(&area);
    if (!cellSize) cellSize = [size = model.getSize()](int) { return size; };
    const TableView::Source source{std::move(count), std::move(cellSize), fillCell};
    TableView* table = layer.add(TableView::create(source, area.getSize()), box.origin());
    table->setTouchPriority(priority);
    // This asks for the count at once, so the caller's data must already be reachable.
    table->reloadData();
    return table;
}

}  // namespace tarno
