/*
 * Builds one row per configured daily task, then keeps the rows sorted and labelled by the
 * server's progress. initView clones the rows and draws them from a default DailyInfo, and onEnter
 * asks for the real one and draws again. Both passes, and the one after a claim, go through
 * DailyupdateView, which works from dailyinfo and the two id lists that addRow fills. A claim is
 * credited first and then marked in dailyinfo, so the list changes without another request.
 */
#include "activity/rewards/DailyActivity.h"

#include <algorithm>

#include "dialog/RolePtomoteDlg.h"
#include "engine/ui/ScrollPanel.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr Size kRowSize{651, 110};
constexpr int kLevelUpZ = 1000;
/// The dialog goes once the level-up popup has been added to the screen beneath it.
constexpr float kMakeWaySeconds = 0.06f;

// Stamina is tested before the currencies, so its own picture wins whatever isCurrency says of it.
std::string iconOf(int rewardId) {
    if (rewardId == RewardId::Stamina) return "mail/taozi.png";
    return RewardId::isCurrency(rewardId) ? FileUtils::generateMoneyImgPath(rewardId)
                                          : lookOfReward(rewardId).icon;
}

// Runs before the claim's then step, which compares the role's new level with the one held from
// before the request. The change message goes out last, once experience and items are both in
// place.
void credit(DailyReward& reward) {
    role().upgradeHero(reward.getExpNum());
    creditItems(reward.getRewardInfo());
    userManager().sendUserInfoChangeMessage();
}

}  // namespace

void DailyActivity::initView() {
    loadLayout("daily_activity.csb");
    onTap("btn_close", [this] { removeMe(); });
    for (const auto& task : tables().getDailyActivityConfigDictionary().values()) addRow(*task);
    widget("item_panel").setVisible(false);
    DailyupdateView();
}

// The row's name carries the task id and rowOf finds the row by that name, so both must use the
// same format. The id goes into just one of the two lists, by the role's level when the row is
// built: with an opening level of 10, level 9 is locked and level 10 is open.
void DailyActivity::addRow(const DailyActivityConfig& task) {
    const int id = task.getId();
    Widget& row = *widget("task_panel").add(widget("item_panel").clone());
    row.setName(formatText("task_panel_%d", id));
    showImage(row, "img_task", formatText("daily/pic_task_%d.png", id));
    showText(row, "label_daily_name", task.getTaskName());
    showText(row, "label_des", task.getTaskDes());
    showText(row, "label_expnum", task.getTaskExp());
    for (const auto& reward : ConfigUtils::splitItemUseListForStr(task.getTaskReward())) {
        showImage(row, "img_item_icon", iconOf(reward->getItemId()));
        std::string count;
        UIUtils::getMultiplyStr(reward->getNum(), count);
        showText(row, "label_itemnum", count);
    }
    whenTapped(widgetIn(row, "btn_get"), [this, id] { claim(id); });
    const bool locked = role().level < task.getOpenLv();
    widgetIn(row, "img_task").setBright(!locked);
    if (locked) showText(row, "label_des", formatText(Text::OpensAtLevel, task.getOpenLv()));
    (locked ? lockedTaskIds : openTaskIds).push_back(id);
}

void DailyActivity::onEnter() {
    BaseLayer::onEnter();
    request(ServerMessageSender::sendDailyActivityInfo).then<DailyInfo>([this](DailyInfo& state) {
        dailyinfo = &state;
        DailyupdateView();
    });
}

Widget& DailyActivity::rowOf(int taskId) {
    return widget(formatText("task_panel_%d", taskId));
}

// Callers must test for null: DailyupdateView takes a missing task as open, with 0 done. If an id
// were listed twice, the first entry would count.
DailyInfoGet* DailyActivity::progressOf(int taskId) const {
    for (const auto& progress : dailyinfo->getTaskInfo()) {
        if (progress->getTaskId() == taskId) return progress;
    }
    return nullptr;
}

void DailyActivity::DailyupdateView() {
    const auto stateOf = [this](int id) {
        return progressOf(id) ? progressOf(id)->getIsFinish() : DailyInfoGet::kOpen;
    };
    std::vector<int> order = openTaskIds;
    order.insert(order.end(), lockedTaskIds.begin(), lockedTaskIds.end());
    // Claimed rows are hidden before their ids are erased, because the layout loop below no longer
    // reaches them.
    for (const int id : order) rowOf(id).setShown(stateOf(id) != DailyInfoGet::kClaimed);
    std::erase_if(order, [&](int id) { return stateOf(id) == DailyInfoGet::kClaimed; });
    // The partition is stable, so open tasks stay ahead of locked ones behind the claimable. With
    // open tasks 1, 2, 3 and locked task 4, where 1 is claimed and 3 claimable, the order becomes
    // 3, 2, 4.
    std::stable_partition(order.begin(), order.end(),
                          [&](int id) { return stateOf(id) == DailyInfoGet::kClaimable; });

    auto& list = widget<ScrollPanel>("task_panel");
    list.setInnerSize({kRowSize.width, kRowSize.height * order.size()});
    // Rows are laid from the top down, and y is lowered before each use: an inner height of 330
    // puts three rows at 220, 110 and 0.
    float y = list.getInnerSize().height;
    for (const int id : order) {
        Widget& row = rowOf(id);
        row.setPosition({0, y -= kRowSize.height});
        UpdateBtnState(row, stateOf(id) == DailyInfoGet::kClaimable);
        const int needed = tables().getDailyActivityConfigDictionary().get(id)->getTaskTimes();
        // Capped at the target, so 5 times out of 3 reads 3/3.
        const int done = progressOf(id) ? std::min(progressOf(id)->getTimes(), needed) : 0;
        showText(row, "label_times", formatText("%d/%d", done, needed), colors::kBlack);
    }
    widget("allDone").setVisible(order.empty());
}

void DailyActivity::UpdateBtnState(Widget& row, bool claimable) {
    showImage(row, "img_item_bg", claimable ? "daily/pic_agree.png" : "daily/pic_disagree.png");
    showImage(row, "btn_get", claimable ? "common/task_lqjl.png" : "common/task_bnlqjl.png");
    widgetIn(row, "btn_get").setTouchable(claimable);
}

void DailyActivity::claim(int taskId) {
    // levelBefore is captured while the request is being set up, before credit can raise the
    // level.
    requestQuietly(ServerMessageSender::sendDailyActivityReward, taskId)
        .apply<DailyReward>(credit)
        .then([this, taskId, levelBefore = role().level] {
            if (role().level > levelBefore) showLevelUp(levelBefore);
            toast(Text::RewardClaimed);
            if (DailyInfoGet* progress = progressOf(taskId)) progress->setIsFinish(DailyInfoGet::kClaimed);
            DailyupdateView();
        });
}

void DailyActivity::showLevelUp(int levelBefore) {
    // A feature that has just opened is introduced on the hub, so the dialog makes way.
    const bool opensFeature =
        UserInfoUtils::computeOpenNewFun(levelBefore, role().level) != FunctionType::None;
    if (opensFeature) scheduleOnce(kMakeWaySeconds, [this] { removeMe(); });
    // When the dialog is about to remove itself the popup hangs on the parent, since a child would
    // go with the dialog.
    RolePtomoteDlg* popup =
        (opensFeature ? getParent() : this)->add(RolePtomoteDlg::create(&role()), {}, kLevelUpZ);
    popup->stopAllActions();
    bounceIn(*popup);
}

}  // namespace tarno
