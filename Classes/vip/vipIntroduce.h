#pragma once

#include "vip/VipKit.h"

namespace tarno {

/// One page for each VIP level with its privileges and its gift, which can be claimed once.
class vipIntroduce : public BaseLayer {
    CREATABLE(vipIntroduce);

public:
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    const std::vector<int>& getHasLingquArr() const { return hasLingquArr; }
    void setHasLingquArr(std::vector<int> claimed) { hasLingquArr = std::move(claimed); }
    /// Whether the claimed ids hold a gift.
    bool getIfHasGotAt(int giftId) const;

private:
    void initData() override;
    void initView() override;
    void onButtonClick(std::string_view button);
    void fillPage(Widget& page, int level);
    /// Follows the page on show.
    void pageEventCallback(int page);
    void showPage(int level);
    void refreshClaimButton();
    void refreshShowPanel();
    void askClaimed();
    void claim();
    /// Closes the pages, from the notice that the gift needs a higher VIP level.
    void operaCallback();

    VipStanding standing_;
    /// 1 to 6.
    int shownLevel_ = 1;
    /// Until the first answer, every gift counts as claimed.
    bool knowsClaimed_ = false;
    std::vector<int> hasLingquArr;
};

}  // namespace tarno
