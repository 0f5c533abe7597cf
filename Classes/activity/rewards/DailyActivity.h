#pragma once

#include "kit/BaseLayer.h"
#include "message/RewardMessages.h"

namespace tarno {

class DailyActivityConfig;

/// The day's small tasks, with their progress and rewards.
class DailyActivity : public BaseLayer {
    CREATABLE(DailyActivity);

public:
    void onEnter() override;

private:
    void initView() override;
    void addRow(const DailyActivityConfig& task);
    /// Puts the finished tasks first and the locked ones last, and hides those that have been claimed.
    void DailyupdateView();
    void UpdateBtnState(Widget& row, bool claimable);
    Widget& rowOf(int taskId);
    /// Null for a task that the server has not listed.
    DailyInfoGet* progressOf(int taskId) const;
    void claim(int taskId);
    void showLevelUp(int levelBefore);

    RefPtr<DailyInfo> dailyinfo = makeRef<DailyInfo>();
    std::vector<int> openTaskIds;
    std::vector<int> lockedTaskIds;
};

}  // namespace tarno
