#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class TaskConfig;

/// Shows the main task in progress, and leads to its mission.
class TaskDialog : public BaseLayer {
    CREATABLE(TaskDialog);

public:
    /// If it is not opened from the hub, its parent must be the campaign map.
    explicit TaskDialog(bool fromHub) : fromHub_(fromHub) {}

private:
    void initData() override;
    void initView() override;
    void showTask();
    void goToMission();

    bool fromHub_;
    /// Null when no main task is in progress.
    const TaskConfig* task_ = nullptr;
};

}  // namespace tarno
