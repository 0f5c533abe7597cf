#pragma once

#include "Unbuilt.h"

namespace tarno {

class ZhuoYao {
public:
    static Scene* scene() { return unbuiltScene(); }
    static Scene* scene(FightReceiveInfo*) { return unbuiltScene(); }
};

}  // namespace tarno
