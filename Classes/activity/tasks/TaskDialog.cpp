/*
 * Picks the player's main task in progress, shows it and leads to the map of its mission. initData
 * does the picking and must run before initView shows the result. It runs again whenever the task
 * list changes, and the dialog is redrawn only if the task is a different one.
 */
#include "activity/tasks/TaskDialog.h"

#include "LoadingScene.h"
#include "activity/campaign/RaidScene.h"
#include "activity/tasks/TaskDetail.h"
#include "kit/Screen.h"
#include "message/TaskMessages.h"

namespace tarno {
namespace {
constexpr int kMainTask = 1;
}

void TaskDialog::initData() {
    task_ = nullptr;
    for (const auto& entry : player().getTaskList()) {
        // Once a task is found the remaining entries are passed over, so the first match in list
        // order wins.
        if (task_ || entry->getTaskState() != TaskInfoBean::kInProgress) continue;
        const TaskConfig* task = ConfigUtils::getTaskConfig(entry->getTaskId());
        if (task && task->getType() == kMainTask) task_ = task;
    }
}

void TaskDialog::initView() {
    loadLayout("taskDialog.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    showTask();
    // A claim's reply comes before the list with the next task, which may come once the dialog is open.
    onReply<Ref>(Msg::TaskListChanged, [this](Ref&) {
        const TaskConfig* shown = task_;
        initData();
        // initData has cleared task_, so a list with no main task in progress would leave goBtn
        // without a target. The task on show is kept instead.
        if (!task_) task_ = shown;
        if (task_ != shown) showTask();
    });
    onTap("closeBtn", [this] { removeMe(); });
    onGuidedTap("goBtn", [this] {
        // This comes before removeMe because goToMission may need the parent, which the dialog
        // loses on removal.
        goToMission();
        removeMe();
    });
    setGuideWindow(GuideWindow::Tasks);
    popIn();
}

void TaskDialog::showTask() {
    if (!task_) return;
    setText("Pl_tasklist/taskListLabel", task_->getTaskName());
    showTaskDetail(*this, *task_);
}

void TaskDialog::goToMission() {
    const MissionConfig* mission = task_ ? ConfigUtils::getMissionConfig(task_->getTaskUnit()) : nullptr;
    if (!mission) return;
    if (fromHub_)
        return goTo(LoadingScene::sceneToMapScene(mission->getBigMapId(), LoadingView::ProgressBar));
    if (auto* map = dynamic_cast<RaidScene*>(getParent())) map->openChapter(mission->getBigMapId());
}

}  // namespace tarno
