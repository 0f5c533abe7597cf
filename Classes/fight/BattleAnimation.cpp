/*
 * Plays one armature movement on the battlefield and makes sure that `finish` reports its end
 * once, whether the movement completes or the animation is taken off early.
 */
#include "fight/BattleAnimation.h"

#include "data/ConfigUtils.h"
#include "util/FileUtils.h"
#include "util/Numbers.h"

namespace tarno {

BattleAnimation::BattleAnimation(Node* field, int z, const std::string& armature, const std::string& movement)
    : Armature(armature, FileUtils::generateSkillAnimPath(armature)), field_(field) {
    setAnchor(anchors::kCenter);
    setOnComplete([this](const std::string&) { finish(); });
    play(movement, Loop::Once);
    field->addChild(this, z);
}

void BattleAnimation::setOnTrigger(OnTrigger onTrigger) {
    setOnFrameEvent([onTrigger = std::move(onTrigger)](const std::string& event) {
        if (const FrameConfig* frame = ConfigUtils::getFrameConfigById(leadingInt(event))) onTrigger(*frame);
    });
}

void BattleAnimation::onExit() {
    Armature::onExit();
    // The check waits for the next tick, with `self` held meanwhile, because an animation that is
    // running again by then has only changed parents.
    if (ended_ || !field_ || !field_->isRunning()) return;
    // It may only be on its way to another parent.
    field_->scheduleOnce(0, [self = RefPtr(this)] {
        if (!self->isRunning()) self->finish();
    });
}

void BattleAnimation::finish() {
    // Marked first, because `removeFromParent` leads back into `onExit`, which must then do
    // nothing.
    if (std::exchange(ended_, true)) return;
    setOnFrameEvent({});
    if (!stays_) removeFromParent();
    if (const OnEnd onEnd = std::exchange(onEnd_, {})) onEnd();
}

}  // namespace tarno
