#pragma once

#include "Unbuilt.h"

namespace tarno {

class FightScene {
public:
    static Scene* scene(FightKind, int, FightReceiveInfo*, SimpleGameResManager*) { return unbuiltScene(); }
    static Scene* scene(FightKind, int, AutoFightReceiveInfo*, SimpleGameResManager*) {
        return unbuiltScene();
    }
};

}  // namespace tarno
