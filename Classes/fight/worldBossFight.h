#pragma once

#include "Unbuilt.h"

namespace tarno {

class worldBossFight {
public:
    static Scene* scene(FightReceiveInfo*, SimpleGameResManager*) { return unbuiltScene(); }
};

}  // namespace tarno
