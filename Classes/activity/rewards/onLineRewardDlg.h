#pragma once

#include "kit/BaseLayer.h"
#include "ui/jishiqi.h"

namespace tarno {

/// The next reward for time spent online, and the wait until it can be claimed.
class onLineRewardDlg : public BaseLayer {
    CREATABLE(onLineRewardDlg);
    PROPERTY(std::function<void()>, closeCallback);

public:
    static Scene* scene() { return Scene::with(create()); }
    void removeMe() override;

private:
    void initView() override;
    /// Gives how many rewards the step has.
    size_t showRewards();
    void showWait(int seconds, jishiqi::State state);
    void claim();
};

}  // namespace tarno
