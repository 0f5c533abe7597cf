/*
 * Presents the skills that open with a prelude. open starts the prelude, which is the one part
 * running at first; its end leads through proceed to startRealSkill, where a skill adds its own
 * parts. The spells play one animation for each target and hand over blows and buffers on its
 * trigger frames, or at its end if no such frame came. The combo strikes its targets one after
 * another instead. Callbacks hold references into targets_, so that list must be complete before
 * the first animation plays.
 */
#include "fight/skill/RageSkills.h"

#include "data/ConfigUtils.h"
#include "fight/BattleAnimation.h"
#include "fight/PKConstant.h"
#include "res/MusicManager.h"

namespace tarno {
using namespace act;
using namespace PKConstant;

namespace {

/// The one animation whose last pose serves as a mark.
constexpr std::string_view kMarkAnimation = "DJ_999";
constexpr float kMarkScale = 0.5f;
constexpr float kComboRunTime = 0.2f;

// Several animations share a sound, and one that is not listed here plays none.
constexpr std::pair<std::string_view, void (MusicManager::*)()> kSpellSounds[] = {
    {"DJ_1001", &MusicManager::playDiSkillEffect},      {"DJ_1005", &MusicManager::playDiSkillEffect},
    {"DJ_1002", &MusicManager::playXuanYunSkillEffect}, {"DJ_1007", &MusicManager::playXuanYunSkillEffect},
    {"DJ_1008", &MusicManager::playXuanYunSkillEffect}, {"DJ_1003", &MusicManager::playXiXueSkillEffect},
    {"DJ_1006", &MusicManager::playXiXueSkillEffect},   {"DJ_1004", &MusicManager::playZhiLiaoEffect},
    {"DJ_001", &MusicManager::playJianFengSkillEffect}, {kMarkAnimation, &MusicManager::playBuffEffect},
};

MusicManager& music() {
    return *MusicManager::getInstance();
}

}  // namespace

BattleAnimation* RageSkill::open(float zoom, HeroState state) {
    FightHero& caster = attacker();
    const bool byHand = getFightInfo()->getIsUserOperaSkill();
    // The member keeps the prelude alive while it plays, and also marks the time in which the
    // skill can still be stopped.
    prelude_ = SkillPreludeFlowBg::create(&field(), &caster, getFightInfo()->getSkillId(), byHand, zoom);
    prelude_->setOnSkillPreludeListener(this);
    prelude_->doStart();
    caster.setState(state);
    // Only a cast by hand gets the extra flash, so callers have to expect null.
    if (!byHand) return nullptr;
    const int team = caster.getTeamType();
    return caster.playEffect(
        kCommonArmature, SKILL_PRELUDE_ANIM_NAME,
        caster.getHome() + Vec2{SKILL_Trigger_ANIM_OFFSET_X[team], SKILL_Trigger_ANIM_OFFSET_Y[team]},
        {SKILL_Trigger_ANIM_SCALE_X[team], SKILL_Trigger_ANIM_SCALE_Y[team]});
}

void RageSkill::stopSkill() {
    if (!prelude_) return;
    // The member is cleared first, so a second stop does nothing. A stopped prelude does not
    // report its end, which is why the round is completed here.
    std::exchange(prelude_, nullptr)->stopFlowBg();
    complete(true);
}

void RageSkill::onSkillPreludeEnd(SkillPreludeFlowBg*) {
    prelude_ = nullptr;
    proceed();
}

Action* RageSkill::makeSkillNameAction() {
    return sequence({FightHero::makeSkillNameAction(), call(step([this] { proceed(); })), removeSelf()});
}

void RageSkill::proceed() {
    // The real skill must add its parts before the prelude's part is taken away. With three
    // targets the count goes 1, 4, 3; the other way round it would touch 0 and end the round.
    startRealSkill();
    skillEndCountChange(-1);
}

const SkillConfig* SpellSkill::skill() const {
    return ConfigUtils::getSkillConfigById(getFightInfo()->getSkillId());
}

void SpellSkill::aim(size_t mostTargets) {
    for (const auto& message : getFightInfo()->getFightMsgArr()) {
        if (targets_.size() < mostTargets) targets_.push_back({message});
    }
}

void SpellSkill::playSpellSound() const {
    for (const auto& [animation, play] : kSpellSounds) {
        if (skill() && skill()->getSkillAnim() == animation) (music().*play)();
    }
}

void SpellSkill::startRealSkill() {
    // Raised for all targets at once, because without a skill row each one ends immediately inside
    // the loop below.
    skillEndCountChange(static_cast<int>(targets_.size()));
    for (Target& target : targets_) skill() ? playOn(target) : onAnimationEnd(target);
}

void SpellSkill::playOn(Target& target) {
    FightHero& hero = targetOf(*target.message);
    const SkillConfig& row = *skill();
    // The sideways offset depends on the target's team, the height does not.
    const Vec2 offset{hero.convertXPosByTeamType(row.getOffsetX()), row.getOffsetY()};
    target.animation = hero.playEffect(row.getSkillAnim(), row.getSkillAnim(), hero.getPosition() + offset,
                                       {SKILL_ANIM_SCALE_X[hero.getTeamType()], 1});
    target.animation->setAnchor(anchors::kBottom);
    target.animation->setOnTrigger(
        step([this, &target](const FrameConfig& frame) { onTrigger(target, frame); }));
    target.animation->setOnEnd(step([this, &target] { onAnimationEnd(target); }));
}

void SpellSkill::onTrigger(Target& target, const FrameConfig& frame) {
    if (frame.getIsTriggerSkill()) {
        // With a hit count of 3 the frames deliver blows 1, 2 and 3 of 3. A count of 0 in the
        // table is raised to 1, since the rage is divided by it.
        const Blow blow{++target.blows, skill() ? std::max(skill()->getHitCount(), 1) : 1};
        handOverBlow(targetOf(*target.message), *target.message, this, HIT_ADD_LUQI, blow);
    }
    if (frame.getIsTriggerBuffer()) onBufferFrame(target);
}

void SpellSkill::onBufferFrame(Target& target) {
    // Set even if the message has no buffers, so that the end of the animation does not hand them
    // over again.
    target.buffed = true;
    handOverBuffers(targetOf(*target.message), *target.message, this);
}

void SpellSkill::onAnimationEnd(Target& target) {
    // An animation that has raised no event must not swallow the outcome.
    if (target.blows == 0) handOverBlow(targetOf(*target.message), *target.message, this, HIT_ADD_LUQI);
    // Names the base version on purpose: an override may need an animation to work with, and there
    // may be none at this point.
    if (!target.buffed) SpellSkill::onBufferFrame(target);
    skillEndCountChange(-1);
}

void SingleSkill::begin() {
    music().playSkillAttackEffect();
    playSpellSound();
    aim(1);
    BattleAnimation* flash = open(SkillPreludeFlowBg::kSmallZoom, HeroState::SingleBanner);
    // The flash strikes the first target, so there has to be one.
    if (!flash || targets_.empty()) return;
    // Blows from the flash count for the same target as those of the skill's own animation, so
    // either of them keeps the end from delivering the full amount again.
    flash->setOnTrigger(step([this](const FrameConfig& frame) { onTrigger(targets_.front(), frame); }));
}

void GroupSkill::begin() {
    music().playPingXingEffect();
    playSpellSound();
    aim();
    open(SkillPreludeFlowBg::kSmallZoom, HeroState::Banner);
}

void SpecialBufferSkill::begin() {
    music().playPingXingEffect();
    aim();
    open(SkillPreludeFlowBg::kLargeZoom, HeroState::Banner);
}

void SpecialBufferSkill::startRealSkill() {
    SpellSkill::startRealSkill();
    for (const Target& target : targets_) {
        // Without a skill row there is no animation to hold.
        if (target.animation && target.animation->getMovementName() == kMarkAnimation)
            target.animation->stayAtEnd();
    }
}

void SpecialBufferSkill::onBufferFrame(Target& target) {
    const BufferInfo* buffers = target.message->buffers();
    // The exchange comes last, so a target without buffers stays unmarked, while a second buffer
    // frame finds the mark and starts no second flight.
    if (!buffers || buffers->isEmpty() || std::exchange(target.buffed, true)) return;
    const FightHero& hero = targetOf(*target.message);
    // The way is relative to where the animation stands now. With the hero at (300, 200), the
    // mark's place at (0, 120) from it and the animation at (310.5, 200), it is (-10.5, 120), cut
    // to (-10, 120).
    const Vec2 way = hero.getSpecialSkillPos(buffers->getBufferArr().front()) + hero.getPosition() -
                     target.animation->getPosition();
    flying_.push_back(&target);
    // The flight is a part of its own, because it may last longer than the animation.
    skillEndCountChange(1);
    target.animation->runAction(makeSkillAction(target, {std::trunc(way.x), std::trunc(way.y)}));
}

Action* SpecialBufferSkill::makeSkillAction(Target& target, Vec2 way) {
    return sequence({spawn({scaleTo(beats(5), kMarkScale), moveBy(beats(5), way)}),
                     call(step([this, &target] { arrive(target); }))});
}

void SpecialBufferSkill::arrive(Target& target) {
    // Both the end of the flight and the end of the animation can call this; only the first call
    // finds the target, so the count falls once.
    if (std::erase(flying_, &target) == 0) return;
    if (target.animation->isRunning()) {
        // The animation goes along with the buffers as their mark; if it is no longer running, the
        // buffers are handed over without one.
        targetOf(*target.message).onSkillAddBuffer(this, target.message->buffers(), target.animation);
    } else {
        SpellSkill::onBufferFrame(target);
    }
    skillEndCountChange(-1);
}

void SpecialBufferSkill::onAnimationEnd(Target& target) {
    if (BattleAnimation* animation = target.animation) {
        // One that never took off is no mark, and one that has been removed will not arrive by itself.
        if (!target.buffed) animation->removeFromParent();
        if (!animation->isRunning()) arrive(target);
    }
    // Comes last, as it lowers the count for the animation and may end the round.
    SpellSkill::onAnimationEnd(target);
}

void LiJiSkill::begin() {
    music().playPingXingEffect();
    open(SkillPreludeFlowBg::kLargeZoom, HeroState::Banner);
}

void LiJiSkill::attack() {
    const RefVector<FightMsg>& messages = getFightInfo()->getFightMsgArr();
    // Past the last message nothing is added, so the part that called here is free to end the
    // round.
    if (nextTarget_ == messages.size()) return;
    skillEndCountChange(1);
    strike(*messages[nextTarget_++], kComboRunTime, [this] {
        // The next strike is counted before this one is given up; in the reverse order the count
        // could reach 0 between two targets.
        attack();
        skillEndCountChange(-1);
    });
}

}  // namespace tarno
