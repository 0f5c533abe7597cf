#pragma once

#include <map>

#include "kit/BaseLayer.h"
#include "user/UserInfoUtils.h"

namespace tarno {

class HeroInfo;
class Item;

/// Shows the role's new level, or an item or hero just obtained.
class RolePtomoteDlg : public BaseLayer {
    CREATABLE(RolePtomoteDlg);
    PROPERTY(RefPtr<HeroInfo>, HeroInfo);
    PROPERTY(RefPtr<Item>, Item);
    PROPERTY(std::function<void()>, OkCallback);
    /// The popup has no way to cancel.
    PROPERTY(std::function<void()>, CancelCallback);

public:
    /// For the player's role this is the level-up.
    explicit RolePtomoteDlg(HeroInfo* hero);
    explicit RolePtomoteDlg(Item* item);

private:
    void initView() override;
    bool isLevelUp() const;
    void showLevelUp();
    void showHero();
    void showItemGained();
    void confirm();
};

/// Shows a feature that has just opened, and leads to where it is.
class newFuncTipDlg : public BaseLayer {
    CREATABLE(newFuncTipDlg);

public:
    /// Set while the look button hands over to the tutorial.
    static inline bool sOpenNewFun = false;

    explicit newFuncTipDlg(FunctionType feature, std::function<void()> onLook = {});
    /// For the elite missions.
    explicit newFuncTipDlg(std::string picture, std::function<void()> onLook = {});

    /// The window on which the feature's popup was last shown.
    static GuideWindow getOpenNewFunLayerId(FunctionType feature);
    void onEnterTransitionDidFinish() override;

private:
    void initView() override;
    void look();

    static inline std::map<FunctionType, GuideWindow> sOpenNewFunStateDic;
    FunctionType feature_;
    std::string picture_;
    std::function<void()> onLook_;
};

}  // namespace tarno
