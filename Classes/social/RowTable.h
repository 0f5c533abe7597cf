#pragma once

#include "Prelude.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Widget.h"

namespace tarno {

/// Adds a vertical table to a layer, over the widget `area`. Its rows are copies of `model`, which it hides;
/// their buttons take touches just ahead of the table. Without `cellSize`, each row is the size of `model`.
TableView* addRowTable(Node& layer, const Widget& area, Widget& model, int priority,
                       std::function<int()> count, std::function<void(Widget& row, int index)> fill,
                       std::function<Size(int index)> cellSize = {});

}  // namespace tarno
