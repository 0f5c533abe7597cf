#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class HeroInfo;
class ItemConfig;

/// Offers the heroes outside the formation, ten to a page, and hands over the one that is tapped.
class heroSelect : public BaseLayer {
    CREATABLE(heroSelect);
    PROPERTY(std::function<void(HeroInfo&)>, Callback);

public:
    using BaseLayer::removeMe;
    /// Fades out first, if given the time for it.
    void removeMe(float seconds);

private:
    void initView() override;
    void initPageview();
    void fillCell(Widget& cell, HeroInfo& hero);
    void initPageButtons(int pageCount);
    void markPage(int page);
    void pageToindex(int page);
};

/// Presents a newly fused item.
class hechengSuccessDlg : public BaseLayer {
    CREATABLE(hechengSuccessDlg);
    PROPERTY(std::function<void()>, OkCallback);

public:
    explicit hechengSuccessDlg(const ItemConfig* item);

private:
    void initView() override;

    RefPtr<const ItemConfig> item_;
};

}  // namespace tarno
