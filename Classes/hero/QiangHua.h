/*
 * Ignores its four numbers and returns what `unbuiltScene` gives.
 */
#pragma once

#include "Unbuilt.h"

namespace tarno {

class QiangHua {
public:
    static Scene* scene(int, int, int, int) { return unbuiltScene(); }
};

}  // namespace tarno
