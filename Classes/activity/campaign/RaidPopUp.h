#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

class ItemConfig;
class MissionConfig;
class MyTableView;
class RaidReceiveInfo;

/// One chapter's missions in a strip, with the selected one's rewards and costs; fights and sweeps start
/// here.
class RaidPopUp : public BaseLayer {
    CREATABLE(RaidPopUp);
    PROPERTY(std::function<void()>, CloseCallback);

public:
    /// As the index to select: the last mission that is open.
    static constexpr int kCurrentMission = -1;

    RaidPopUp(int mapId, RaidReceiveInfo* progress, int defaultIndex);
    ~RaidPopUp() override;

    /// Fills the cells again and stays in place.
    void scrollEndCallback();

private:
    void initData() override;
    void initView() override;
    bool isGuideCanStart(Guide* step) override;
    void onGuideStart(Guide* step) override;
    void onGuideFinish(Guide* step) override;

    // The strip.
    void initTable();
    void fillCell(Node& cell, int index);
    void scrollViewDidScroll();
    void scrollByCell(int direction);
    void defaultSelectedGaunQia(int index);
    void playUnlock(int slot);

    // The selection.
    void refreshSelectedPanel(int index);
    /// Shows the selected cell as selected, with its buttons, or like any other.
    void highlightSelection(bool highlighted);
    void showRewards(const MissionConfig& mission);
    void showCosts();
    void showItemDetails(const ItemConfig& item, const Node& cell);
    /// False when none were on show.
    bool hideItemDetails();
    void touchOutside(Vec2 point);

    void challenge();
    void startAniCallback(const MissionConfig& mission);
    void sweep();
    void saodangCloseCall() { showCosts(); }
    void buyStamina();
    void leave();

    int mapId_;
    RefPtr<RaidReceiveInfo> progress_;
    int defaultIndex_;
    std::vector<MissionConfig*> missions_;
    MyTableView* table_ = nullptr;
    /// An index into the missions.
    std::optional<int> selected_;
    bool highlighted_ = false;
};

}  // namespace tarno
