#pragma once

#include "kit/BaseLayer.h"
#include "message/TaskMessages.h"

namespace tarno {

/// Shows a completed task and claims its award, which is credited whether or not the dialog is still there.
class TaskRewardDialog : public BaseLayer {
    CREATABLE(TaskRewardDialog);
    /// Hears, once the award has been credited, whether the role has risen in level.
    PROPERTY(std::function<void(bool)>, OkCallback);

public:
    /// The opener has taken the task out of the player's list.
    explicit TaskRewardDialog(TaskInfoBean* task) : task_(task) {}

    /// Puts a task that was not claimed back into the list.
    void onExit() override;

private:
    void initView() override;
    void claim();

    /// Null once claimed.
    RefPtr<TaskInfoBean> task_;
};

}  // namespace tarno
