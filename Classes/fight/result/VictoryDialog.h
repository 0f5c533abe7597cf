#pragma once

#include "fight/result/ResultDialog.h"
#include "ui/DightRollEffect.h"

namespace tarno {

class HeroInfo;

/// Shows a won battle's stars and spoils, and credits them: gold and items at once, experience as it rolls
/// up.
class VictoryDialog : public ResultDialog, private OnDightRollListener {
    CREATABLE(VictoryDialog);

public:
    using ResultDialog::ResultDialog;

    /// Credits the experience that the roll has not reached.
    void onExit() override;
    /// Jumps to the end of the show.
    void skipAnim();

private:
    struct HeroDisplay {
        RefPtr<HeroInfo> hero;
        Widget* card = nullptr;
    };

    void initData() override;
    void initView() override;
    void initFunction() override;
    void initHeroView();
    void initDropView();
    void showProgress(const HeroDisplay& display) const;
    void showLevelUp(const HeroDisplay& display);

    // The show, in its order.
    void showTitle();
    void showStar(int index);
    void showHeroes();
    void scrollNotify(DightRollEffect*, int, int value) override { notifyExpChange(value); }
    void scrollEnd(DightRollEffect*) override { showDrops(); }
    void notifyExpChange(int shownExp);
    void showDrops();
    void showButton();
    void claim();

    RefPtr<DropInfo> drop_;
    /// In the order of their stations.
    std::vector<HeroDisplay> heroDisplays_;
    std::vector<Node*> dropDisplays_;
    /// Where the layout has put what the show moves.
    std::vector<std::pair<Node*, Vec2>> homes_;
    RefPtr<DightRollEffect> roll_;
    int shownExp_ = 0;
};

}  // namespace tarno
