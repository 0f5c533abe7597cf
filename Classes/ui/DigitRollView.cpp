#include "ui/DigitRollView.h"

#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr Size kGlyphSize{30, 34};
/// The character before "0", whose glyph is the sign.
constexpr char kSign = '/';
/// The word "fighting strength" stands left of the rolling number.
constexpr Vec2 kCaptionPlace{-60, 0};
/// The notice waits, rises, rests and fades.
constexpr float kWaitSeconds = 0.2f, kRiseSeconds = 1, kRestSeconds = 0.2f, kFadeSeconds = 0.5f;
constexpr Vec2 kRise{0, 110};

}  // namespace

void DigitRollView::initView() {
    // A notice, like the toast: one that answered refusals would toast again over the screen that does.
    ignoreReplies();
    if (change_) return initWithChange();
    loadLayout("tishiBox.csb");
    setText("Label_Text", text_);
    moving_ = &widget("topPanel");
    if (!deferred_) disappear();
}

void DigitRollView::initWithChange() {
    moving_ = add(Node::create(), kScreenCenter);
    moving_->setFadesChildren(true);
    moving_->add(Sprite::create("renwu/renwu_zong_zl.png"), kCaptionPlace);
    const char* glyphs = *change_ > 0 ? "renwu/renwu_jia_g.png" : "renwu/renwu_jian_g.png";
    digits_ = moving_->add(AtlasLabel::create("", glyphs, kGlyphSize, kSign));
    digits_->setAnchor(anchors::kLeft);
    scrollNotify(nullptr, 0, 0);
    roll_ = DightRollEffect::create(clampToInt(std::abs(int64_t{*change_})));
    roll_->setRollType(DightRollEffect::Type::Approach);
    roll_->setListener(this);
}

void DigitRollView::show() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    scene->addChild(this, SceneZ::Toast);
    if (roll_) roll_->startRoll();
    if (deferred_) disappear();
}

void DigitRollView::disappear() {
    moving_->runAction(act::sequence({act::delay(kWaitSeconds), act::moveBy(kRiseSeconds, kRise),
                                      act::delay(kRestSeconds), act::fadeOut(kFadeSeconds), act::call([this] {
                                          faded_ = true;
                                          removeWhenDone();
                                      })}));
}

void DigitRollView::scrollNotify(DightRollEffect*, int /*step*/, int value) {
    digits_->setText(kSign + std::to_string(value));
}

void DigitRollView::scrollEnd(DightRollEffect*) {
    roll_ = nullptr;
    removeWhenDone();
}

void DigitRollView::removeWhenDone() {
    if (faded_ && !roll_) removeFromParent();
}

}  // namespace tarno
