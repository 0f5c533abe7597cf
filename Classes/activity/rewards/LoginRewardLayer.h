#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// The week's sign-in rewards, one of which can be claimed each day.
class LoginRewardLayer : public BaseLayer {
    CREATABLE(LoginRewardLayer);

public:
    /// What the popup was last opened with.
    static inline bool ismain = true;

    explicit LoginRewardLayer(bool fromMain) { ismain = fromMain; }
    void onEnter() override;

private:
    void initView() override;
    void updateView(int daysClaimed, bool claimedToday);
    void claim(int row);

    std::vector<Widget*> rows_;
};

}  // namespace tarno
