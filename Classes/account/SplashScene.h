#pragma once

#include "kit/BaseLayer.h"
#include "res/LoadCount.h"

namespace tarno {

/// The first scene: it loads the tables and what the next screens need, and stays at least three seconds.
class SplashScene : public TopLayer, public OnLoadListener {
    CREATABLE(SplashScene);

public:
    static Scene* scene() { return Scene::with(create()); }
    ~SplashScene() override;

    void OnLoadComplete(LoadCount*) override { --pendingLoads_; }
    void update(float seconds) override;
    void skipCallback();

private:
    void initView() override;
    void initFunction() override;
    void loadCommonRes();

    float elapsed_ = 0;
    bool switched_ = false;
    int pendingLoads_ = 0;
};

}  // namespace tarno
