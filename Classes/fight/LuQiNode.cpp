/*
 * Shows a hero's portrait, a fill bar and a glow made of sparks and two lights. The pictures that
 * can lose their colour are gathered in one list, which changeGray() walks, while the glow is
 * switched as a group. death() sets a flag that makes later calls to show the glow or the tap star
 * return at once, and nothing clears it again.
 */
#include "fight/LuQiNode.h"

#include <cmath>

#include "engine/anim/FrameAnimation.h"
#include "fight/FighterWidgets.h"
#include "fight/PKConstant.h"
#include "fight/rules/Fighter.h"
#include "kit/Screen.h"
#include "shader/ShaderSprites.h"
#include "ui/AnimationUtils.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr Vec2 kPortraitPlace{43, 58};
constexpr Vec2 kTrackPlace{42, 8};
constexpr Vec2 kBarPlace{42, 9};
constexpr Vec2 kGlowPlace{43, 56};
constexpr int kSparkFrames = 40;
constexpr int kStarFrames = 7;

FrameAnimation* animation(const std::string& name, int frames) {
    return AnimationUtils::getInstance()->loadAnimation("pk/", name, frames, PKConstant::beats(1));
}

}  // namespace

LuQiNode::LuQiNode(const Fighter* fighter) {
    const HeroInfoConfig& hero = *fighter->getHeroInfo()->getHeroInfoConfig();
    addInColour(UIUtils::getIconKuangForQulity(hero.getQuality()), kPortraitPlace);
    addInColour(FileUtils::generateTouXiangImagePath(hero.getImg()), kPortraitPlace);
    addInColour("pk/pk_luqitiao_bg.png", kTrackPlace);

    auto* fill = VogGraySprite::create("pk/pk_luqitiao_progress.png");
    fill->setGray(false);
    // The fill is not a child of this node, so it joins the list by hand. The bar copies its
    // shader when drawn, and so turns grey with the rest.
    greyable_.push_back(fill);
    const int percent =
        Tools::getPercentProgress(std::floor(fighter->getLuQiZhi()), fighter->getTotalLuQiZhi());
    bar_ = add(CustomProgressTimer::create(fill, percent), kBarPlace);

    tapStar_ = add(Sprite::create(), kPortraitPlace + Vec2{4, 0});
    tapStar_->setVisible(false);
    sparks_ = add(Sprite::create(), kPortraitPlace + Vec2{2, -4});
    sparks_->runAction(animation("lizi2", kSparkFrames)->play());
    yellowGlow_ = add(Sprite::create("pk/pk_luqi_yellow_guang.png"), kGlowPlace);
    whiteGlow_ = add(Sprite::create("pk/pk_luqi_white_guang.png"), kGlowPlace);
    hideLuqiQuang();
}

VogGraySprite* LuQiNode::addInColour(const std::string& picture, Vec2 position) {
    VogGraySprite* sprite = add(VogGraySprite::create(picture), position);
    sprite->setGray(false);
    return greyable_.emplace_back(sprite);
}

void LuQiNode::gotoProgress(float percent) {
    bar_->gotoProgress(percent);
}

void LuQiNode::setProgress(float percent) {
    bar_->setProgress(percent);
}

void LuQiNode::showGlow(bool shown) {
    for (Sprite* light : {sparks_, yellowGlow_, whiteGlow_}) light->setVisible(shown);
}

void LuQiNode::showLuqiQuang() {
    if (dead_) return;
    showGlow(true);
    // An earlier flash may be half faded, or hidden at opacity 0, so it is stopped and reset
    // first. Only the white light fades; the sparks and the yellow light stay.
    whiteGlow_->stopAllActions();
    whiteGlow_->setOpacity(255);
    whiteGlow_->runAction(act::sequence({act::fadeOut(20 * AppConstant::FRAME_DURATION), act::hide()}));
}

bool LuQiNode::isLuqiQuangShow() const {
    // The sparks stand for the whole glow, because the white light hides itself after its flash.
    return sparks_->isVisible();
}

void LuQiNode::showClickAnim() {
    if (dead_) return;
    tapStar_->stopAllActions();
    tapStar_->runAction(
        act::sequence({act::show(), animation("xing", kStarFrames)->playOnce(), act::hide()}));
}

void LuQiNode::changeGray() {
    for (VogGraySprite* sprite : greyable_) sprite->setGray(true);
}

void LuQiNode::death() {
    dead_ = true;
    hideLuqiQuang();
    changeGray();
    // The jump also ends a glide that would otherwise go on moving the bar.
    setProgress(0);
}

}  // namespace tarno
