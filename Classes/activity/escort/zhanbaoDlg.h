#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// Presents the pay of a finished escort.
class zhanbaoDlg : public BaseLayer {
    CREATABLE(zhanbaoDlg);
    PROPERTY(std::function<void()>, OkCallback);

public:
    zhanbaoDlg(int grade, int gold, int prestige) : grade_(grade), gold_(gold), prestige_(prestige) {}

private:
    void initView() override;

    int grade_, gold_, prestige_;
};

}  // namespace tarno
