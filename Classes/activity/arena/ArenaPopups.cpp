/*
 * Fills the arena's result popup and its rules popup. The result popup has one layout for both
 * outcomes and tells them apart by whether it was created with a win's numbers.
 */
#include "activity/arena/ArenaPopups.h"

#include "kit/Screen.h"

namespace tarno {

void jingjicahngVectory::initView() {
    constexpr float kTextAboveRewardsY = 264, kTextAloneY = 238;
    loadLayout("jingjichangVectory.csb");
    setShown("tag_vectory", win_.has_value());
    setShown("tag_fail", !win_);
    setShown("jiangliPanel", win_.has_value());
    // The text bar sits at 264 to leave room for the rewards below it, and at 238 when a defeat
    // hides them.
    widget("jianbianBar").setPositionY(win_ ? kTextAboveRewardsY : kTextAloneY);
    onGuidedTap("confirm_btn", [this] { close(); });
    // A defeat has to return here, because the lines below read the win, which is then empty.
    if (!win_) return setText("contentLabel", textOf(Text::ArenaDefeat));
    setText("contentLabel", formatText(Text::ArenaVictory, win_->rank, win_->streak));
    setText("coinNum", win_->gold);
    setText("shengwangNum", win_->prestige);
}

void jingjichangShuoMing::initView() {
    loadLayout("jingjichangShuoMing.csb");
    for (const char* button : {"close_btn", "confirm_btn"}) onTap(button, [this] { close(); });
    popIn();
}

}  // namespace tarno
