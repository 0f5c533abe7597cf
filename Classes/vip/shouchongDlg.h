#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class chongZhiDlg;

/// The gift of the first recharge, which the player claims once any VIP level has been reached.
class shouchongDlg : public BaseLayer {
    CREATABLE(shouchongDlg);

public:
    void onEnter() override;

    const std::vector<int>& getHasLingquArr() const { return hasLingquArr; }
    void setHasLingquArr(std::vector<int> claimed) { hasLingquArr = std::move(claimed); }
    /// Whether the claimed ids hold a gift.
    bool getIfHasGotAt(int giftId) const;

private:
    void initView() override;
    void onButtonClick(std::string_view button);
    /// Asks which gifts are claimed, and sets the claim button by the answer.
    void askClaimed();
    void chognzhiCloseCallback(chongZhiDlg* closed);
    void claim();

    std::vector<int> hasLingquArr;
};

}  // namespace tarno
