#pragma once

#include "Prelude.h"

namespace tarno {

/// The records of one game table by key, in file order.
template <class Record>
using Table = Dictionary<int, Record>;

/// Nothing when the table's file is missing or malformed.
template <class Record>
using MaybeTable = std::optional<Table<Record>>;

}  // namespace tarno
