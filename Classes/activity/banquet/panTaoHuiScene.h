#pragma once

#include "activity/ActivityTools.h"

namespace tarno {

/// The peach banquet, which gives stamina once at each sitting.
class panTaoHuiScene : public TopLayer {
    CREATABLE(panTaoHuiScene);

public:
    static Scene* scene() { return Scene::with(create()); }

private:
    void initData() override;
    void initView() override;
    void feast();

    ScreenResources resources_;
};

}  // namespace tarno
