/*
 * Answers a request for its scene with what `unbuiltScene` returns.
 */
#pragma once

#include "Unbuilt.h"

namespace tarno {

class FormationScene {
public:
    static Scene* scene() { return unbuiltScene(); }
};

}  // namespace tarno
