/*
 * Builds an artifact's light, picture and sparkle, keeps them in idle motion and settles a launch
 * at once. The constructor dresses the node and starts the motion; a launch stores the round,
 * passes its outcome to the battlefield, rewards the owner and then reports completion.
 */
#include "fight/artifact/FB.h"

#include "fight/PKConstant.h"
#include "fight/skill/FightSkill.h"
#include "ui/AnimationUtils.h"

namespace tarno {
using namespace act;

namespace {

constexpr Vec2 kLightPlace{-1, 0};
constexpr float kSinkTime = 0.5f;
constexpr float kPulseTime = 0.3f;

}  // namespace

FrameAnimation* FB::Frames::load() const {
    return AnimationUtils::getInstance()->loadAnimation("fb/", sheet, 1, count, delay);
}

// dress() reads look_, so look_ must stay declared before parts_ in the class.
FB::FB(FightHero* owner, const Look& look) : owner_(owner), look_(look), parts_(dress(*this)) {
    setFadesChildren(true);
    if (!owner) setScale(look.scaleInHub);
    FB::activateFaBao();
}

FB::Parts FB::dress(Node& node) const {
    const Parts parts{node.add(Sprite::create(look_.light), kLightPlace),
                      node.add(Sprite::create(look_.picture)),
                      node.add(Sprite::create(), look_.sparklePlace)};
    parts.sparkle->setAnchor(look_.sparkleAnchor);
    parts.sparkle->setScale(look_.sparkleScale);
    parts.sparkle->runAction(
        forever(sequence({look_.sparkle.load()->playOnce(), delay(look_.sparklePause)})));
    return parts;
}

// Only the horizontal scale takes the sign: with facing -1 and pulseScale 0.9 the light swings
// between (-0.9, 0.9) and (-1, 1), so the mirroring survives the pulse.
Action* FB::makePulse(float facing) const {
    return forever(sequence({scaleTo(kPulseTime, look_.pulseScale * facing, look_.pulseScale),
                             scaleTo(look_.pulseReturnTime, facing, 1)}));
}

void FB::setSrcPosition(Vec2 position) {
    setPosition(srcPosition_ = position);
}

void FB::activateFaBao() {
    // Stopping first keeps a repeated call from stacking a second bob, and the reset below undoes
    // an offset left by a bob cut short.
    FB::deactiveFaBao();
    setPosition(srcPosition_);
    runAction(forever(
        sequence({moveBy(kSinkTime, {0, -look_.bobDepth}), moveBy(look_.riseTime, {0, look_.bobDepth})})));
    parts_.light->runAction(makePulse());
    parts_.sparkle->setVisible(true);
}

void FB::deactiveFaBao() {
    stopAllActions();
    parts_.light->stopAllActions();
    parts_.sparkle->setVisible(false);
}

void FB::launchFb(FightInfo* round) {
    round_ = round;
    dealFightInfoLogic(*owner_, *round);
    completeRound();
}

void FB::dealFightInfoLogic(FightHero& owner, const FightInfo& round) {
    handOverRound(*owner.getBattleField(), round, PKConstant::HIT_ADD_LUQI);
    rewardAttacker(owner, round);
}

void FB::completeRound() {
    owner_->onSkillComplete(this, false);
}

}  // namespace tarno
