#pragma once

#include "Prelude.h"
#include "engine/core/Geometry.h"

namespace tarno {

/// A region of the formation screen on which a drag may start or end.
struct DragData {
    enum class Type { List = 1, Station, Remove };

    bool isStation() const { return type == Type::Station; }

    Type type;
    /// The panel's index among those of its type.
    int pos;
    Rect box;
};

}  // namespace tarno
