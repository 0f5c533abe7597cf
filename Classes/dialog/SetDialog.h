#pragma once

#include "Prelude.h"
#include "engine/scene/Layer.h"

namespace tarno {

/// A panel with a close button and two switches that only click. No screen opens it.
class SetDialog : public Layer {
    CREATABLE(SetDialog);

public:
    static Scene* scene() { return Scene::with(create()); }
    bool init() override;

private:
    static void menuCloseCallback();
};

}  // namespace tarno
