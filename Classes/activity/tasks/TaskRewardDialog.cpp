#include "activity/tasks/TaskRewardDialog.h"

#include "activity/tasks/TaskDetail.h"
#include "kit/Screen.h"

namespace tarno {

void TaskRewardDialog::initView() {
    loadLayout("taskRewardDialog.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    if (const TaskConfig* task = ConfigUtils::getTaskConfig(task_->getTaskId())) showTaskDetail(*this, *task);
    onGuidedTap("linquBtn", [this] { claim(); });
    onTap("closeBtn", [this] { removeMe(); });
    // The way out appears only when the award has been refused.
    setShown("closeBtn", false);
    music().playTaskDoneEffect();
    setGuideWindow(GuideWindow::TaskReward);
    popIn();
}

void TaskRewardDialog::claim() {
    if (!task_) return;
    request(ServerMessageSender::sendTaskAwardLinQuMessage, task_->getTaskId())
        .apply<TaskAwardReceiveInfo>(
            [](auto& reply) { userManager().taskAwardLinQu(reply.getTaskAwardBean()); })
        .then([this, levelBefore = role().level] {
            task_ = nullptr;
            close();
            if (mOkCallback) mOkCallback(role().level > levelBefore);
        })
        .otherwise([this] { setShown("closeBtn", true); });
}

void TaskRewardDialog::onExit() {
    BaseLayer::onExit();
    RefVector<TaskInfoBean>& tasks = player().getTaskList();
    const auto isMine = [this](const auto& task) { return task->getTaskId() == task_->getTaskId(); };
    // A claim on its way may still succeed; if it fails, the server's next list brings the task back.
    if (task_ && !isLoading() && std::none_of(tasks.begin(), tasks.end(), isMine))
        tasks.insert(tasks.begin(), task_);
}

}  // namespace tarno
