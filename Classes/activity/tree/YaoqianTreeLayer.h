#pragma once

#include "activity/ActivityTools.h"
#include "bridge/MyJni.h"
#include "data/ActivityRules.h"

namespace engine {
class Armature;
}

namespace tarno {

/// The money tree. Its button asks the server for the gold; shaking the phone then makes it fall.
class YaoqianTreeLayer : public TopLayer, public ShakeReceiver {
    CREATABLE(YaoqianTreeLayer);

public:
    static Scene* scene() { return Scene::with(create()); }

    void onEnter() override;
    void isShake() override;

private:
    void initData() override;
    void initView() override;
    void onRefusal(const ResponseResult& result) override;

    void updateYuanbao();
    void setShakeButton(const char* picture, bool touchable);
    void askToShake();
    void ShowTips(int price);
    void commitShake(Request& sent);
    void removeStartOverlay();
    void onTreeEvent(const std::string& name);
    void endShake();
    void showGoldWon();

    ScreenResources resources_;
    Widget* rootWidget = nullptr;
    Armature* treeArmature = nullptr;
    /// Shakes used today, as the server last told.
    int usedToday = 0;
    /// The tree's sways so far in the shake on show.
    int shakeFrameCount = 0;
    /// The gold of the last shake, until its tip shows.
    int lastGold = 0;
    const int maxShakes = TreeRules::kShakesPerDay;
};

}  // namespace tarno
