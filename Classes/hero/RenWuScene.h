#pragma once

#include "Unbuilt.h"

namespace tarno {

class RenWuScene {
public:
    static Scene* scene(HeroInfo*) { return unbuiltScene(); }
};

}  // namespace tarno
