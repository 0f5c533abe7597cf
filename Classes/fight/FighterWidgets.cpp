/*
 * Builds the small displays around a fighter: bars, a skill effect and damage numbers. Both bar
 * classes remember the target fill, so gotoProgress() with the fill already set does nothing,
 * while setProgress() stops a running glide and jumps. FightBuffer walks through a list of
 * movements, where the end of one starts the next, and it needs clear() before start() to run from
 * the first again. BloodDigitSprite is laid out once, in its constructor.
 */
#include "fight/FighterWidgets.h"

#include "data/HeroRecords.h"
#include "engine/action/Actions.h"
#include "engine/ui/Label.h"
#include "util/Constants.h"
#include "util/FileUtils.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

constexpr float kGlideTime = 0.2f;
constexpr float kFull = 100;
constexpr Vec2 kBarPlace{0, -1};
constexpr Size kDigitSize{33, 55};
/// The atlases hold the sign in the place of the character before "0".
constexpr char kSignGlyph = '/';

/// `keptEnd` is the end of the picture that stays as the bar empties.
ProgressTimer* makeBar(const Picture& picture, Vec2 keptEnd) {
    auto* bar = ProgressTimer::create(picture);
    bar->setMidpoint(keptEnd);
    return bar;
}

/// Slides a bar to the left and cuts off what has left its box. A mask would look the same, but twelve
/// fighters' masks would use up the frame's draw calls.
void slide(ProgressTimer* bar, float percent) {
    bar->setPercentage(percent);
    // The bar keeps its right part, so the shift brings that part back to the left edge of the
    // box. At 75 percent a bar 200 wide moves to -200 * 25 / 100 = -50.
    bar->setPositionX(-bar->getSize().width * (kFull - percent) / kFull);
}

}  // namespace

FightBlood::FightBlood(const std::string& background, const std::string& back, const std::string& front,
                       float percent) {
    setAnchor(anchors::kCenter);
    addChild(Sprite::create(background));
    backBar_ = add(makeBar(Picture::named(back), anchors::kRight), kBarPlace);
    frontBar_ = add(makeBar(Picture::named(front), anchors::kRight), kBarPlace);
    setProgress(percent);
}

void FightBlood::gotoProgress(float percent) {
    if (std::exchange(progress_, percent) == percent) return;
    slide(frontBar_, percent);
    backBar_->stopAllActions();
    // The glide starts from the fill that the back bar shows now, so a second change during a
    // glide carries on without a jump.
    backBar_->runAction(
        act::tween(kGlideTime, [bar = backBar_, from = backBar_->getPercentage(), percent](float share) {
            slide(bar, std::lerp(from, percent, share));
        }));
}

void FightBlood::setProgress(float percent) {
    progress_ = percent;
    backBar_->stopAllActions();
    for (ProgressTimer* bar : {frontBar_, backBar_}) slide(bar, percent);
}

FightBuffer::FightBuffer(const SkillBufferConfig* config)
    : animList_(TextUtils::split(config->getAnimList(), ConfigConstant::B_SPLIT_STR)) {
    const std::string& name = config->getBufferAnim();
    armature_ = add(Armature::create(name, FileUtils::generateBufferAnimPath(name)),
                    {config->getOffsetX(), config->getOffsetY()});
    armature_->setAnchor(anchors::kCenter);
    armature_->setVisible(false);
    armature_->setOnComplete([this](const std::string&) { playNext(); });
}

void FightBuffer::start() {
    if (playing_ || animList_.empty()) return;
    playing_ = true;
    armature_->setVisible(true);
    armature_->play(animList_[animIndex_]);
}

void FightBuffer::playNext() {
    // A completion that arrives after stop() or clear() must not start the next movement.
    if (!playing_) return;
    if (animIndex_ + 1 == animList_.size()) return stop();
    armature_->play(animList_[++animIndex_]);
}

void FightBuffer::stop() {
    if (std::exchange(playing_, false)) armature_->setVisible(false);
}

void FightBuffer::clear() {
    animIndex_ = 0;
    playing_ = false;
}

BloodDigitSprite::BloodDigitSprite(bool crit, int value) {
    setAnchor(anchors::kCenter);
    // Widening to 64 bits keeps std::abs defined for the lowest int. A value of -35 gives "/35" in
    // the damage atlas.
    auto* label =
        AtlasLabel::create(kSignGlyph + std::to_string(std::abs(int64_t{value})),
                           value <= 0 ? "pk/cutblood.png" : "pk/addBlood.png", kDigitSize, kSignGlyph);
    label->setAnchor(anchors::kCenter);
    if (crit) {
        auto* mark = Sprite::create("pk/curt.png");
        // The mark moves left by half the label and the label right by half the mark, cut to whole
        // units. With a label 99 wide and a mark 40 wide, they go to -49 and 20.
        add(mark, {std::trunc(-label->getSize().width / 2), 0});
        label->setPositionX(std::trunc(mark->getSize().width / 2));
    }
    addChild(label);
}

CustomProgressTimer::CustomProgressTimer(Sprite* sprite, float percent)
    : progress_(percent),
      sprite_(sprite),
      timer_(add(makeBar(sprite->getPicture(), anchors::kLeft), kBarPlace)) {
    timer_->setPercentage(percent);
    setAnchor(anchors::kCenter);
}

void CustomProgressTimer::gotoProgress(float percent) {
    if (std::exchange(progress_, percent) == percent) return;
    timer_->stopAllActions();
    timer_->runAction(timer_->progressTo(kGlideTime, percent));
}

void CustomProgressTimer::setProgress(float percent) {
    progress_ = percent;
    timer_->stopAllActions();
    timer_->setPercentage(percent);
}

void CustomProgressTimer::visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) {
    // The sprite is not added as a child here, so its shader is copied before each drawing; this
    // is how greying the sprite reaches the bar.
    timer_->setShader(sprite_->getShader());
    Node::visit(renderer, parentSpace, inheritedOpacity);
}

}  // namespace tarno
