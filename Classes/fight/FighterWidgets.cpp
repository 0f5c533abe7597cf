#include "fight/FighterWidgets.h"

#include "data/HeroRecords.h"
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "util/Constants.h"
#include "util/FileUtils.h"
#include "util/TextUtils.h"

namespace tarno {
namespace {

constexpr float kGlideTime = 0.2f;
constexpr float kFull = 100;
constexpr Vec2 kBarPlace{0, -1};
constexpr float kOutlineAlpha = 200.f / 255;
constexpr Size kDigitSize{33, 55};
/// The atlases hold the sign in the place of the character before "0".
constexpr char kSignGlyph = '/';

ProgressTimer* makeBar(const Picture& picture, float percent) {
    auto* bar = ProgressTimer::create(picture);
    bar->setMidpoint(anchors::kTopLeft);
    bar->setPosition(kBarPlace);
    bar->setPercentage(percent);
    return bar;
}

}  // namespace

FightBlood::FightBlood(const std::string& background, const std::string& back, const std::string& front,
                       float percent)
    : progress_(percent) {
    setAnchor(anchors::kCenter);
    addChild(Sprite::create(background));
    backBar_ = addBar(back, percent);
    frontBar_ = addBar(front, percent);
    // The front bar covers it while it rests, and a mask that is not drawn spares two draw calls.
    backBar_->getParent()->setVisible(false);
}

ProgressTimer* FightBlood::addBar(const std::string& picture, float percent) {
    auto* outline = add(ClippingNode::create(Sprite::create(picture)));
    outline->setAlphaThreshold(kOutlineAlpha);
    return outline->add(makeBar(Picture::named(picture), percent), kBarPlace);
}

Vec2 FightBlood::placeOf(const Node* bar) const {
    return {-bar->getSize().width * (kFull - progress_) / kFull, bar->getPositionY()};
}

void FightBlood::gotoProgress(float percent) {
    if (std::exchange(progress_, percent) == percent) return;
    frontBar_->setPosition(placeOf(frontBar_));
    backBar_->stopAllActions();
    backBar_->getParent()->setVisible(true);
    backBar_->runAction(act::sequence({act::moveTo(kGlideTime, placeOf(backBar_)),
                                       act::call([this] { backBar_->getParent()->setVisible(false); })}));
}

void FightBlood::setProgress(float percent) {
    progress_ = percent;
    backBar_->stopAllActions();
    backBar_->getParent()->setVisible(false);
    for (Node* bar : {frontBar_, backBar_}) bar->setPosition(placeOf(bar));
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
    auto* label =
        AtlasLabel::create(kSignGlyph + std::to_string(std::abs(int64_t{value})),
                           value <= 0 ? "pk/cutblood.png" : "pk/addBlood.png", kDigitSize, kSignGlyph);
    label->setAnchor(anchors::kCenter);
    if (crit) {
        auto* mark = Sprite::create("pk/curt.png");
        add(mark, {std::trunc(-label->getSize().width / 2), 0});
        label->setPositionX(std::trunc(mark->getSize().width / 2));
    }
    addChild(label);
}

CustomProgressTimer::CustomProgressTimer(Sprite* sprite, float percent)
    : progress_(percent), sprite_(sprite), timer_(add(makeBar(sprite->getPicture(), percent), kBarPlace)) {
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
    timer_->setShader(sprite_->getShader());
    Node::visit(renderer, parentSpace, inheritedOpacity);
}

}  // namespace tarno
