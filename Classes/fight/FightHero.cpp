/*
 * Plays the rounds given to a fighter and shows what other fighters' rounds do to it. `sendFight`
 * deals with vanished buffers and damage over time, then `exeFightMsg` opens the round and picks a
 * presenter, which reports hits, heals and buffers to the fighters and finally calls
 * `onSkillComplete`. Open rounds, presenters and pending blows are kept in lists, and removal from
 * a list is what makes each of them count once. Changes of health go through `bloodChange`, which
 * informs the battlefield and handles death.
 */
#include "fight/FightHero.h"

#include "data/ConfigUtils.h"
#include "fight/BattleAnimation.h"
#include "fight/Battlefield.h"
#include "fight/FighterWidgets.h"
#include "fight/artifact/FB.h"
#include "fight/skill/PlainAttacks.h"
#include "fight/skill/RageSkills.h"
#include "res/MusicManager.h"
#include "util/MyLog.h"
#include "util/Tools.h"

namespace tarno {
namespace {

/// The `Type` of a skill that leaves a mark over its targets.
constexpr int kMarkingSkill = 1;

// The order of the tests matters: a boss uses its own presenter whatever the skill, and a marking
// skill goes before the attack type. Null is left for types without a presenter here, among them
// `Artifact`, which `startPresenter` handles itself.
RefPtr<FightSkill> presenterFor(const FightHero& hero, const FightInfo& round) {
    Battlefield* field = hero.getBattleField();
    const AttackType type = round.getAttackType();
    if (hero.getIsBoss()) {
        return makeRef<bossSkill>(
            field, type == AttackType::Normal ? bossSkill::Kind::Normal : bossSkill::Kind::Skill);
    }
    const SkillConfig* skill = ConfigUtils::getSkillConfigById(round.getSkillId());
    if (skill && skill->getType() == kMarkingSkill) return makeRef<SpecialBufferSkill>(field);
    const HeroInfoConfig* row = hero.getHeroInfo()->getHeroInfoConfig();
    switch (type) {
        case AttackType::Normal:
            if (row && row->getType() == HeroClass::Intelligence) return makeRef<zhiliSkill>(field);
            return makeRef<NormalSkill>(field);
        case AttackType::Single: return makeRef<SingleSkill>(field);
        case AttackType::Group: return makeRef<GroupSkill>(field);
        case AttackType::Combo: return makeRef<LiJiSkill>(field);
        default: return nullptr;
    }
}

int typeOfBuffer(int effectId) {
    const SkillBufferConfig* row = ConfigUtils::getSkillBufferConfig(effectId);
    // Effects without a row share type 0, and so replace one another in `hideReplacedBuffer`.
    return row ? row->getBufferType() : 0;
}

}  // namespace

FightHero::FightHero(HeroInfo* hero, int station, int team, int health, int artifactId, bool, bool isBoss)
    : Fighter(hero, station, team, health) {
    buildView(artifactId, isBoss);
}

void FightHero::setBattlefield(Battlefield* battlefield) {
    battlefield_ = battlefield;
}

void FightHero::sendFight(FightInfo* round) {
    // Kept because the round may be played later, from `setState`, when the damage over time has
    // been shown.
    currentRound_ = round;
    if (const BufferInfo* vanished = round->getDisappearBufferInfo()) {
        for (const int effectId : vanished->getBufferArr()) {
            MyLog::d(
                "..............................................................................key %d "
                "disappear bufferId %d ",
                getHeroKey(), effectId);
            hideBuffer(effectId);
        }
    }
    if (round->getBloodOffset() == 0 || isDeath()) return exeFightMsg(round);

    showNumber(round->getBloodOffset(), false);
    bloodChange(round->getBloodOffset());
    runAction(makeHeroHitAction());
    normalCount_ = 1;
    // Holds the round back. Leaving this state for any other plays it, usually when `normalCount_`
    // falls from 1 to 0 and the fighter becomes idle.
    setState(HeroState::DamageOverTime);
}

void FightHero::exeFightMsg(FightInfo* round, bool) {
    // Entered before anything can fail, since `endRound` reports only rounds that it finds in this
    // list.
    openRounds_.emplace_back(round);
    if (round->getAttackType() == AttackType::None || isDeath() || !startPresenter(round)) endRound(round);
}

bool FightHero::startPresenter(FightInfo* round) {
    const RefPtr<FightSkill> presenter = presenterFor(*this, *round);
    if (!presenter) return round->getAttackType() == AttackType::Artifact && launchArtifact(round);
    // Registered before `doStart`, so that a presenter finishing within that call is found and
    // removed.
    addISkillObject(presenter);
    presenter->doStart(round);
    return true;
}

bool FightHero::launchArtifact(FightInfo* round) {
    // The fighter has a single artifact object, which carries one round at a time. If it is
    // missing or busy, the round is dealt with directly, and the false result makes `exeFightMsg`
    // end it.
    if (!artifact_ || isContainISkill(artifact_)) {
        FB::dealFightInfoLogic(*this, *round);
        return false;
    }
    addISkillObject(artifact_);
    artifact_->launchFb(round);
    return true;
}

void FightHero::endRound(FightInfo* round) {
    // The list may hold the last reference, and the round is still read after the erase.
    round->keepForFrame();
    // Makes a second ending harmless: if `leaveField` has closed the round, a late
    // `onSkillComplete` finds nothing to erase and the listener is not told again.
    if (std::erase(openRounds_, round) == 0) return;
    if (round->getAttackType() == AttackType::Combo) {
        // The blows of a combo that was cut short must not count against the next one.
        for (const auto& message : round->getFightMsgArr()) {
            FightHero* target = battlefield_->getHeroForKey(message->getFightHeroKey());
            target->setTempBlood(target->getBlood());
        }
    }
    if (roundListener_) roundListener_->onRoundEnd(round);
}

void FightHero::leaveField() {
    // The loop below walks a copy, because `endRound` erases from `openRounds_`.
    unbindToNode();
    // Whatever was waiting for one of this fighter's moves would wait for good.
    for (const auto& round : RefVector<FightInfo>(openRounds_)) endRound(round);
}

void FightHero::addISkillObject(ISkill* skill) {
    if (!isContainISkill(skill)) presenters_.emplace_back(dynamic_cast<Ref*>(skill));
}

void FightHero::removeISkillObject(const ISkill* skill) {
    const auto* presenter = dynamic_cast<const Ref*>(skill);
    // `onSkillComplete` still asks the presenter for its round after this removal, which may drop
    // the last reference.
    presenter->keepForFrame();
    std::erase(presenters_, presenter);
}

bool FightHero::isContainISkill(const ISkill* skill) const {
    return std::count(presenters_.begin(), presenters_.end(), dynamic_cast<const Ref*>(skill)) > 0;
}

void FightHero::onSkillComplete(ISkill* skill, bool keep) {
    // A presenter that is kept has its round ended all the same, and stays in the list so that a
    // death can still stop it.
    if (!keep) removeISkillObject(skill);
    endRound(skill->getFightInfo());
}

void FightHero::onSkillHit(ISkill*, HitInfo* hit) {
    static int64_t calls = 0;
    MyLog::d(" hitMethodCount %d", ++calls);
    normalCount_ = 1;
    setState(HeroState::BeingHit);
    // A miss costs no health and brings no rage.
    if (hit->getIsMiss()) return showMiss();

    if (hit->getIsPry()) showParry();
    // The blow lands at the animation's blood frame, or at its end if there is none.
    const RefPtr<HitInfo> blow = pendingBlows_.emplace_back(hit->copy());
    // Runs at the blood frame and again at the end of the animation; `takeBlow` acts on the first
    // call only. The captured reference keeps the copied hit alive until then.
    const auto land = [this, blow] { takeBlow(*blow); };
    BattleAnimation* impact = playImpact("hitAnim");
    impact->setOnTrigger([land](const FrameConfig& frame) {
        if (frame.getIsTriggerBlood()) land();
    });
    impact->setOnEnd(land);
    runAction(makeHeroHitAction());
    // Rage comes with the hit itself, without waiting for the blow to land, and only to the
    // player's team.
    if (mTeamType == Team::Player) luqiChange(hit->getAddLuQi());
}

void FightHero::takePendingBlows() {
    // Walks a copy because `takeBlow` erases from the list; the copy also keeps the blow alive
    // while it is read.
    for (const auto& blow : RefVector<HitInfo>(pendingBlows_)) takeBlow(*blow);
}

void FightHero::takeBlow(const HitInfo& hit) {
    // Blows are matched by address, not by content, so two equal hits stay separate. A blow
    // already taken is no longer found.
    if (std::erase(pendingBlows_, &hit) == 0) return;
    // A blow of 120 becomes -120. The 64-bit step is for the lowest int, whose negation does not
    // fit an int.
    const int amount = clampToInt(-int64_t{hit.getBlood()});
    showNumber(amount, hit.getIsCurt());
    bloodChange(amount);
    if (hit.getIsCurt()) MusicManager::getInstance()->playBaoJiEffect();
}

void FightHero::onSkillAddBlood(ISkill*, AddBloodInfo* heal) {
    static int64_t calls = 0;
    MyLog::d(" addBloodMethodCount %d", ++calls);
    showNumber(heal->getBlood(), false);
    // Takes effect at once, unlike a blow, and can therefore overtake one that is still pending.
    bloodChange(heal->getBlood());
}

void FightHero::onSkillAddBuffer(ISkill*, BufferInfo* buffers) {
    for (const int effectId : buffers->getBufferArr()) {
        const SkillBufferConfig* row = ConfigUtils::getSkillBufferConfig(effectId);
        if (!row) continue;
        hideReplacedBuffer(effectId);
        // A renewed buffer loses its old entry and icon first, so it is listed once and its icon
        // starts afresh.
        Tools::removeIntValueInArray(shownBuffers_, effectId);
        bufferRow_->removeChildByTag(effectId);
        auto* icon = FightBuffer::create(row);
        bufferRow_->addChild(icon, 0, effectId);
        icon->start();
        shownBuffers_.push_back(effectId);
    }
}

void FightHero::onSkillAddBuffer(ISkill*, BufferInfo* buffers, Armature* mark) {
    // Turns a point on the battlefield into one relative to the fighter: a mark at (300, 200) over
    // a fighter at (260, 150) gets (40, 50).
    const Vec2 place = mark->getPosition() - getPosition();
    for (const int effectId : buffers->getBufferArr()) {
        if (Tools::hasIntValueInArray(shownBuffers_, effectId)) continue;
        // Chosen while a buffer about to be replaced still holds its slot: if that one has slot 1,
        // the new mark gets 2 and slot 1 becomes free.
        const int slot = getSpecialSkillPosIndex(effectId);
        hideReplacedBuffer(effectId);
        markSlots_[effectId] = slot;
        mark->setPosition(place);
        markRow_->addChild(mark, 0, effectId);
        shownBuffers_.push_back(effectId);
    }
    // A renewed buffer has its mark already.
    if (mark->getParent() != markRow_) mark->removeFromParent();
}

void FightHero::hideBuffer(int effectId) {
    if (!Tools::removeIntValueInArray(shownBuffers_, effectId)) return;
    // The list does not tell an icon from a mark, so both rows are asked; the effect id is the tag
    // in each.
    markRow_->removeChildByTag(effectId);
    bufferRow_->removeChildByTag(effectId);
    markSlots_.erase(effectId);
}

void FightHero::hideReplacedBuffer(int effectId) {
    // One buffer of each type is in force, and no round ever reports the end of the one that gave way.
    for (const int shown : std::vector(shownBuffers_)) {
        if (shown != effectId && typeOfBuffer(shown) == typeOfBuffer(effectId)) hideBuffer(shown);
    }
}

void FightHero::clearBufferEffect() {
    bufferRow_->removeAllChildren();
    markRow_->removeAllChildren();
}

// Gives a marked buffer the slot it has, and otherwise the lowest free one: with 1 and 3 taken, 2.
// It reserves nothing; the slot is stored when the mark is added.
int FightHero::getSpecialSkillPosIndex(int effectId) const {
    if (const auto stored = markSlots_.find(effectId); stored != markSlots_.end()) return stored->second;
    int slot = 1;
    while (Tools::hasValueInDic(markSlots_, slot)) ++slot;
    return slot;
}

void FightHero::bloodChange(int amount) {
    static int64_t calls = 0;
    MyLog::d(" bloodChangeMethodCount %d", ++calls);
    if (!addBlood(amount)) return;
    bloodBar_->gotoProgress(static_cast<float>(getBloodPercent()));
    // The battlefield hears of a deadly change before the presenters stop, so the outcome can be
    // settled before their rounds end.
    if (battlefield_) battlefield_->fightHeroChange(this);
    if (!isDeath()) return;
    // The list is emptied before the loop, so a presenter that removes itself while stopping does
    // not disturb the walk.
    for (const auto& presenter : std::exchange(presenters_, {}))
        dynamic_cast<ISkill&>(*presenter).stopSkill();
    doDeath();
}

void FightHero::luqiChange(float amount) {
    addLuQi(amount);
    if (battlefield_) battlefield_->fightHeroChange(this);
}

void FightHero::setState(HeroState state) {
    // Stored before anyone is told, so the listener and the round started below already see the
    // new state.
    const HeroState former = std::exchange(state_, state);
    if (former == state) return;
    if (stateListener_) stateListener_->onStateChange(this, former, state);
    if (former == HeroState::DamageOverTime) exeFightMsg(currentRound_);
}

void FightHero::normalCountChange(int delta) {
    normalCount_ += delta;
    if (normalCount_ <= 0) setState(HeroState::Idle);
}

void FightHero::notifyAttackHeroSkillAnimEnd(int) {
    // A fighter that has been hit since its advance is in another state and is not sent back from
    // here.
    if (state_ == HeroState::Advancing) runAction(makeAttackBackAction(getHome()));
}

}  // namespace tarno
