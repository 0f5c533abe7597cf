#pragma once

#include "Unbuilt.h"

namespace tarno {

class PhbScene {
public:
    static Scene* scene() { return unbuiltScene(); }
};

}  // namespace tarno
