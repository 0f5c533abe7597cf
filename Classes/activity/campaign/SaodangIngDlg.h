#pragma once

#include "kit/BaseLayer.h"
#include "message/Records.h"
#include "user/HeroInfo.h"

namespace tarno {

/// Plays a run of sweeps, one a second. It only shows what has been credited already.
class SaodangIngDlg : public BaseLayer {
    CREATABLE(SaodangIngDlg);
    PROPERTY(RefPtr<DropInfo>, DropInfo);

public:
    /// `team` holds copies of the heroes as they were before the sweeps.
    SaodangIngDlg(DropInfo* drop, int count, std::string missionName, RefVector<HeroInfo> team)
        : mDropInfo(drop), count_(count), missionName_(std::move(missionName)), team_(std::move(team)) {}

private:
    void initView() override;
    void addHeroRows();
    void addItemRows();
    void playSweep();
    void showLevels(int exp);
    void showRestTime(float seconds);
    void finish();

    int count_;
    std::string missionName_;
    RefVector<HeroInfo> team_;
    std::vector<Widget*> heroRows_;
    int played_ = 0;
    float sinceSweep_ = 0;
};

}  // namespace tarno
