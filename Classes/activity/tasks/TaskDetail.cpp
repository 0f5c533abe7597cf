/*
 * Fills the task labels under a given root and rebuilds its row of reward cells from a model cell.
 * It can be called again for another task on the same root, because the model is kept as the row's
 * first child and the old cells are dropped.
 */
#include "activity/tasks/TaskDetail.h"

#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr float kItemPitch = 120;

/// The row's first child, hidden, is the model of a cell; the cells of the task shown before follow it.
void showTaskItems(Widget& row, const TaskConfig& task) {
    // The reference keeps the model alive while removeAllChildren detaches it. The row must have
    // at least one child.
    const RefPtr<Widget> model = static_cast<Widget*>(row.getChildren().front().get());
    const std::string caption = widgetIn(*model, "itemNameLabel").getText();
    Vec2 place = model->getPosition();
    row.removeAllChildren();
    row.add(model.get(), place);
    for (const auto& reward : ConfigUtils::splitItemUseListForStr(task.getTaskItem())) {
        const int id = reward->getItemId();
        // An unknown item is skipped without leaving a gap, since place moves on only after a cell
        // is added: of three rewards with the second unknown, the cells stand at 0 and 120 from
        // the model.
        if (!tables().getAllItemsDictionary().contains(id)) continue;
        Widget& cell = *row.add(model->clone(), place);
        cell.setShown(true);
        showReward(cell, {.frame = "itemKuangImageView", .icon = "itemImageView"}, id);
        showText(cell, "itemNameLabel", formatText(caption, lookOfReward(id).name, reward->getNum()));
        place.x += kItemPitch;
    }
}

}  // namespace

void showTaskDetail(Node& root, const TaskConfig& task) {
    showText(root, "lb_taskName", task.getTaskName());
    showText(root, "lb_taskContent", task.getDescribe());
    showText(root, "lb_jinbi", UIUtils::getPlusShuZiStr(task.getTaskMoney()));
    showText(root, "lb_jingyan", UIUtils::getPlusShuZiStr(task.getTaskExp()));
    showText(root, "lb_sw", UIUtils::getPlusShuZiStr(task.getTaskPopularity()));
    for (const char* name : {"iv_swicon", "lb_swtitle", "lb_sw"})
        widgetIn(root, name).setVisible(task.getTaskPopularity() > 0);
    showTaskItems(widgetIn(root, "pl_item"), task);
}

}  // namespace tarno
