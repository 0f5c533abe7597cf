/*
 * Hands the outcome of a round to the fighters and gives the presenters their common course.
 * doStart stores the round and calls begin; from then on a count of running parts decides when
 * complete tells the attacker that the round is over. Fighters are looked up by key in the
 * battlefield each time, so the round must be set before any of them is asked for. The callbacks
 * go through step, which keeps the presenter, and with it the round and its messages, alive until
 * they have run.
 */
#include "fight/skill/FightSkill.h"

#include "data/HeroRecords.h"
#include "fight/BattleAnimation.h"
#include "fight/PKConstant.h"
#include "fight/rules/PKUtils.h"

namespace tarno {
using namespace PKConstant;

void handOverBlow(FightHero& target, const FightMsg& message, ISkill* presenter, float rage, Blow blow) {
    if (message.hit()) {
        // Works on a copy, because the next blow must split the message's full amount again.
        HitInfo* hit = message.hit()->copy();
        hit->setBlood(PKUtils::splitBlood(blow.count, blow.index, hit->getBlood()));
        // A rage of 30 over 3 blows gives 10 with each.
        hit->setAddLuQi(rage / static_cast<float>(blow.count));
        target.onSkillHit(presenter, hit);
    }
    if (message.heal()) {
        AddBloodInfo* heal = message.heal()->copy();
        heal->setBlood(PKUtils::splitBlood(blow.count, blow.index, heal->getBlood()));
        target.onSkillAddBlood(presenter, heal);
    }
}

void handOverBuffers(FightHero& target, const FightMsg& message, ISkill* presenter) {
    if (message.buffers()) target.onSkillAddBuffer(presenter, message.buffers());
}

void handOverRound(const Battlefield& field, const FightInfo& round, float rage) {
    for (const auto& message : round.getFightMsgArr()) {
        FightHero& target = *field.getHeroForKey(message->getFightHeroKey());
        handOverBlow(target, *message, nullptr, rage);
        handOverBuffers(target, *message, nullptr);
    }
}

void rewardAttacker(FightHero& attacker, const FightInfo& round) {
    if (!round.getIsUserOperaSkill()) attacker.luqiChange(ATTACK_ADD_LUQI);
}

void FightSkill::doStart(FightInfo* round) {
    round_ = round;
    // The one part that begin starts; whoever ends it lowers the count by 1.
    skillEndCount_ = 1;
    begin();
}

void FightSkill::skillEndCountChange(int delta) {
    // A part that starts others must raise the count before it gives up its own, or the round
    // would end in between.
    skillEndCount_ += delta;
    if (skillEndCount_ <= 0) complete(false);
}

void FightSkill::complete(bool keep) {
    stopWatching();
    attacker().setState(HeroState::Idle);
    attacker().onSkillComplete(this, keep);
}

FightHero& FightSkill::attacker() const {
    return *field().getHeroForKey(round_->getAttackHeroKey());
}

FightHero& FightSkill::targetOf(const FightMsg& message) const {
    return *field().getHeroForKey(message.getFightHeroKey());
}

bool FightSkill::engageFirstTarget() {
    const FightMsg* first = round_->getFirstFightMsg();
    if (!first) {
        // The round is already over after this, so a caller that gets false must return at once.
        complete(false);
        return false;
    }
    watched_ = &targetOf(*first);
    watched_->setOnStateListener(this);
    attacker().setState(HeroState::Advancing);
    return true;
}

void FightSkill::stopWatching() {
    // Another presenter may have put itself in as the listener since; its registration must stay.
    if (watched_ && watched_->getOnStateListener() == this) watched_->setOnStateListener(nullptr);
}

Vec2 FightSkill::approachPoint(const FightMsg& message) const {
    return targetOf(message).getPosition() + Vec2{NORMAL_ATTACK_ROLE_OFFSET[attacker().getTeamType()], 0};
}

void FightSkill::strike(const FightMsg& message, float runTime, std::function<void()> then) {
    const auto runHome = [=, this] {
        FightHero& hero = attacker();
        hero.runAction(
            act::sequence({hero.makeAttackBackAction(hero.getHome(), runTime), act::call(step(then))}));
    };
    // The message is captured by reference, which holds because it belongs to the round that this
    // presenter keeps.
    attacker().runAction(
        act::sequence({attacker().makeAttackAdvanceAction(approachPoint(message), runTime),
                       act::call(step([=, this, &message] { playStrike(message, runHome); }))}));
}

void FightSkill::playStrike(const FightMsg& message, std::function<void()> then) {
    FightHero& target = targetOf(message);
    const int team = target.getTeamType();
    const Vec2 offset{NORMAL_ATTACK_ANIM_OFFSET_X[team], NORMAL_ATTACK_ANIM_OFFSET_Y[team]};
    BattleAnimation* blow = target.playEffect(kCommonArmature, "normalAttack", target.getPosition() + offset,
                                              {NORMAL_ATTACK_ANIM_SCALE_X[team], 1});
    // Shared, since the callbacks are copied and both must see the same flag.
    const auto landed = std::make_shared<bool>();
    const auto land = [this, landed, &target, hit = message.hit()] {
        *landed = true;
        if (!hit) return;
        hit->setAddLuQi(HIT_ADD_LUQI);
        target.onSkillHit(this, hit);
        onStrikeLands(*hit);
    };
    blow->setOnTrigger(step([land](const FrameConfig& frame) {
        if (frame.getIsTriggerSkill()) land();
    }));
    blow->setOnEnd(step([=] {
        // An animation without a trigger frame still delivers the hit, only later, at its end.
        if (!*landed) land();
        then();
    }));
    onStrikeBegins();
}

}  // namespace tarno
