#pragma once

#include "Unbuilt.h"

namespace tarno {

class ChatSystem {
public:
    static Scene* scene() { return unbuiltScene(); }
};

}  // namespace tarno
