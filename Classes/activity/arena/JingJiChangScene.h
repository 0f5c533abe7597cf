#pragma once

#include "Unbuilt.h"

namespace tarno {

class JingJiChangScene {
public:
    static Scene* scene() { return unbuiltScene(); }
    static Scene* scene(bool) { return unbuiltScene(); }
};

}  // namespace tarno
