#pragma once

#include <map>

#include "Prelude.h"

namespace tarno {

/// Numbers by id.
using IntMap = std::map<int, int>;

/// Held objects by id, in order of insertion.
template <class T>
using IdDictionary = Dictionary<int, T>;

}  // namespace tarno

/// A `PROPERTY` whose getter also lets the container be changed in place.
#define COLLECTION(Kind, Name) \
    PROPERTY(Kind, Name);      \
    Kind& get##Name() {        \
        return m##Name;        \
    }                          \
    static_assert(true)
