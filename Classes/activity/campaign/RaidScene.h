#pragma once

#include "Unbuilt.h"

namespace tarno {

class RaidScene {
public:
    static Scene* scene() { return unbuiltScene(); }
    static Scene* scene(int, bool = false) { return unbuiltScene(); }
};

}  // namespace tarno
