#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class MissionConfig;
class MyScrollView;

/// Asks, on a wheel of numbers, how often to sweep a mission, and credits what the sweeps yield.
class SaodangDialog : public BaseLayer {
    CREATABLE(SaodangDialog);
    PROPERTY(std::function<void()>, CloseCallback);

public:
    explicit SaodangDialog(const MissionConfig* mission) : mission_(mission) {}

private:
    void initView() override;
    void initWheel();
    void scrollViewDidScroll();
    int count() const;
    void startSweep();

    const MissionConfig* mission_;
    MyScrollView* wheel_ = nullptr;
};

}  // namespace tarno
