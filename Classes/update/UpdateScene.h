#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// A plain screen that leads back to the version check.
class UpdateScene : public BaseLayer {
    CREATABLE(UpdateScene);

public:
    static Scene* createScene() { return Scene::with(create()); }
    /// Ends the game; no button leads to it.
    void menuCloseCallback();

private:
    void initView() override;
};

}  // namespace tarno
