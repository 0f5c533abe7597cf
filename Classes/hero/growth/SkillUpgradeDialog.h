#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class HeroInfo;
class SkillConfig;
class SkillLevUpConfig;

/// Shows a hero's skill and raises it by a level; at the highest level it only shows it.
class SkillUpgradeDialog : public BaseLayer {
    CREATABLE(SkillUpgradeDialog);
    /// Called when the skill has been raised.
    PROPERTY(std::function<void()>, OkCallback);
    PROPERTY(std::function<void()>, CancelCallback);

public:
    explicit SkillUpgradeDialog(HeroInfo* hero);

private:
    void initData() override;
    void initView() override;
    void initNormalLevelView();
    void initHint();
    void showHint() { hint_->setShown(true); }
    void hideHint() { hint_->setShown(false); }
    bool hasCostItem() const;
    void upgrade();

    RefPtr<HeroInfo> hero_;
    RefPtr<SkillConfig> skill_;
    /// Null at the highest level.
    const SkillLevUpConfig* cost_ = nullptr;
    Widget* hint_ = nullptr;
};

}  // namespace tarno
