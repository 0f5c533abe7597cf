/*
 * Presents the attacks that need no prelude: a strike at close quarters, a shot from afar and the
 * attacks of the boss. Each begins by engaging the first target and gives up if there is none, as
 * the round has then ended already. The strike delivers its hit through the base class, whereas
 * the shot and the boss hand over the whole round in one go. Each lowers the count of running
 * parts once, as its last step.
 */
#include "fight/skill/PlainAttacks.h"

#include <numbers>

#include "engine/anim/Armature.h"
#include "engine/scene/Director.h"
#include "fight/PKConstant.h"
#include "res/MusicManager.h"
#include "shader/ShaderSprites.h"
#include "util/Numbers.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {

constexpr Vec2 kShootingStep{50, 0};
constexpr float kFlightTime = 0.3f;
/// The boss's frame events are not rows of the frame table.
enum BossEvent { Bite = 1, Breath };

/// The height of a figure's chest above its feet.
float chestHeight(const FightHero& hero) {
    // A sprite 106 high gives (53 - 3) * 0.7 = 35.
    return (hero.getHeroSprite()->getSize().height * 0.5f - 3) * 0.7f;
}

}  // namespace

void NormalSkill::begin() {
    if (!engageFirstTarget()) return;
    strike(*getFightInfo()->getFirstFightMsg(), FightHero::kRunTime, [this] { skillEndCountChange(-1); });
}

void NormalSkill::onStrikeBegins() {
    MusicManager::getInstance()->playPuTongAttackEffect();
}

void NormalSkill::onStrikeLands(const HitInfo& hit) {
    // A miss earns the attacker no rage.
    if (!hit.getIsMiss()) rewardAttacker(attacker(), *getFightInfo());
}

void zhiliSkill::begin() {
    if (!engageFirstTarget()) return;
    attacker().runAction(createZhiliAction(approachPoint(*getFightInfo()->getFirstFightMsg())));
}

Action* zhiliSkill::createZhiliAction(Vec2 aim) {
    // The round ends when the shot arrives; the step back is not counted as a part.
    return sequence({moveBy(beats(3), kShootingStep), call(step([this, aim] { startFire(aim); })),
                     moveBy(beats(5), -kShootingStep)});
}

void zhiliSkill::startFire(Vec2 aim) {
    Node* scene = Director::instance().getRunningScene();
    // During a fade the running scene is already the next one.
    Node* stage = field().isInside(scene) ? scene : &field();
    const auto onStage = [&](Vec2 feet) {
        return stage->toChildPosition(field().toWorld(feet + Vec2{0, chestHeight(attacker())}));
    };
    const Vec2 start = onStage(attacker().getPosition());
    // Both ends are raised by the attacker's chest height, so the shot flies parallel to the line
    // between the feet.
    const Vec2 way = onStage(aim) - start;
    const float facing = way.x < 0 ? -1 : 1;

    auto* shot = stage->add(Sprite::create("pk/zhiliSkill.png"), start);
    shot->setScaleX(facing);
    // The picture is mirrored for a shot to the left, so the angle is measured from the way it
    // faces. A way of (-100, 100) gives atan2(-100, 100), which is -45 degrees, and a rotation of
    // 45.
    shot->setRotation(-std::atan2(way.y * facing, way.x * facing) / std::numbers::pi_v<float> * 180);
    // Removing the shot is not wrapped in step, so it disappears even when the battlefield is
    // gone.
    shot->runAction(sequence(
        {eased(moveBy(kFlightTime, way), ease::in(2)), call(step([this] { actionEvent(); })), removeSelf()}));
}

void zhiliSkill::actionEvent() {
    const FightInfo& round = *getFightInfo();
    handOverRound(field(), round, PKConstant::HIT_ADD_LUQI);
    for (const auto& message : round.getFightMsgArr()) {
        // Gives rage once for each target that is really hit.
        if (message->hit() && !message->hit()->getIsMiss()) rewardAttacker(attacker(), round);
    }
    skillEndCountChange(-1);
}

void bossSkill::begin() {
    Armature* boss = attacker().getBossArmature();
    boss->play(PKConstant::kBossIdleMovement);
    if (!engageFirstTarget()) return;
    boss->setOnFrameEvent(step([this](const std::string& event) {
        // Only the number at the start of the event's name counts.
        if (const int number = leadingInt(event); number == Bite || number == Breath) land();
    }));
    boss->setOnComplete(step([this](const std::string&) { rest(); }));
    boss->play(kind_ == Kind::Skill ? "ATK2" : "ATK1", Armature::Loop::Once);
}

void bossSkill::land() {
    landed_ = true;
    handOverRound(field(), *getFightInfo(), 0);
}

void bossSkill::rest() {
    // An animation that raised neither event still delivers the round.
    if (!landed_) land();
    Armature* boss = attacker().getBossArmature();
    // Cleared before the idle movement starts, as its completion would otherwise come back here
    // and lower the count again.
    boss->setOnFrameEvent({});
    boss->setOnComplete({});
    boss->play(PKConstant::kBossIdleMovement);
    skillEndCountChange(-1);
}

}  // namespace tarno
