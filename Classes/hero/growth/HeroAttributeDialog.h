#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class HeroInfo;

/// A hero's eight attributes, with a second page that explains them.
class HeroAttributeDialog : public BaseLayer {
    CREATABLE(HeroAttributeDialog);
    PROPERTY(std::function<void()>, OkCallback);
    /// Called by the close button.
    PROPERTY(std::function<void()>, CancelCallback);

public:
    explicit HeroAttributeDialog(HeroInfo* hero);

private:
    void initView() override;
    void showExplanation(bool shown);

    RefPtr<HeroInfo> hero_;
};

}  // namespace tarno
