#pragma once

#include "Unbuilt.h"

namespace tarno {

class FriendScene {
public:
    static Scene* scene() { return unbuiltScene(); }
};

}  // namespace tarno
