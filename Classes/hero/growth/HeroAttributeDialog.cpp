/*
 * Fills a popup with one hero's portrait, level and attributes, and swaps it with a page of
 * explanations.
 */
#include "hero/growth/HeroAttributeDialog.h"

#include "hero/HeroViews.h"
#include "kit/Screen.h"

namespace tarno {

HeroAttributeDialog::HeroAttributeDialog(HeroInfo* hero) : hero_(hero) {}

void HeroAttributeDialog::initView() {
    constexpr float kNameGap = 3;
    loadLayout("heroAttribute.csb");
    showPortrait(*this, {.name = "nameLabel"}, *hero_);
    setText("levelLabel", levelText(hero_->level));
    // Comes after both texts are set, since the place of the level depends on the width of the
    // name.
    placeAfter(widget("nameLabel"), widget("levelLabel"), kNameGap);
    setImage("heroPicture", figureOf(hero_->getHeroInfoConfig()));
    showAttributes(*this, *hero_);

    onTap("okButton", [this] { showExplanation(true); });
    onTap("closeshuxingButton", [this] { showExplanation(false); });
    onTap("closeButton", [this] {
        close();
        if (mCancelCallback) mCancelCallback();
    });
    // Puts the attribute page on show before it is animated.
    showExplanation(false);
    popInNode(widget("uiPanel"));
}

void HeroAttributeDialog::showExplanation(bool shown) {
    setShown("shuxingshuomingPanel", shown);
    setShown("uiPanel", !shown);
}

}  // namespace tarno
