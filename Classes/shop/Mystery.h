#pragma once

#include "Unbuilt.h"

namespace tarno {

class Mystery {
public:
    static Scene* scene(int) { return unbuiltScene(); }
};

}  // namespace tarno
