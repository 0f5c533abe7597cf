/*
 * Computes the results of attacks, heals, combos and buffers for a fight. Blows are rolled in
 * landBlow() and returned as messages; attack() and treat() leave the fighters untouched, while
 * combos() and reduceHp() lower the temporary blood and the buffer methods change stats. A
 * buffer's strength is kept in its bean so that the same amount can be taken back.
 */
#include "fight/rules/AttackService.h"

#include "data/ConfigUtils.h"
#include "data/FormulaUtils.h"
#include "fight/rules/PKUtils.h"
#include "util/Numbers.h"
#include "util/Tools.h"

namespace tarno {
namespace {

constexpr int kCertain = 100;

bool happens(int chance) {
    return chance >= kCertain || Tools::random(1, kCertain + 1) <= chance;
}

int shareOf(int value, float share) {
    return truncateToInt(static_cast<float>(value) * share);
}

RefPtr<HitInfo> landBlow(const Fighter* attacker, const Fighter* target, const SkillConfig* skill) {
    auto hit = makeRef<HitInfo>();
    int damage = FormulaUtils::hurt(attacker->getAtk(), target->getDef(), skill->getHurtPer());
    hit->setIsCurt(happens(FormulaUtils::crtPercent(attacker->getCrt(), target->getTny())));
    if (hit->getIsCurt()) damage = FormulaUtils::crtHurt(damage);
    // Rolled whether or not the blow was critical, so one hit can be both, and the parry then
    // works on the critical damage.
    hit->setIsPry(happens(FormulaUtils::pryPercentHurt(target->getPry())));
    if (hit->getIsPry()) damage = FormulaUtils::pryHurt(damage);
    hit->setBlood(damage);
    return hit;
}

/// Puts a buffer in force, or takes it back.
void setInForce(int bufferType, const BufferBean& bean, Fighter& fighter, bool inForce) {
    // Widened to 64 bits so that neither the sign change nor the sum can overflow before clamping.
    // An AttackDown of 50 takes 200 to 150, and its negated gain brings back 200.
    const int64_t gain = int64_t{bean.getBufferValue()} * (inForce ? 1 : -1);
    switch (bufferType) {
        case BufferType::AttackUp: return fighter.setAtk(clampToInt(fighter.getAtk() + gain));
        case BufferType::DefenceUp: return fighter.setDef(clampToInt(fighter.getDef() + gain));
        case BufferType::AttackDown: return fighter.setAtk(clampToInt(fighter.getAtk() - gain));
        case BufferType::DefenceDown: return fighter.setDef(clampToInt(fighter.getDef() - gain));
        case BufferType::Stun: return fighter.setCanNotAttack(inForce);
        default: return;
    }
}

/// The value of which a buffer's strength is a share.
int baseOf(int bufferType, const Fighter& fighter) {
    switch (bufferType) {
        case BufferType::AttackUp:
        case BufferType::AttackDown: return fighter.getAtk();
        case BufferType::DefenceUp:
        case BufferType::DefenceDown: return fighter.getDef();
        case BufferType::DamageOverTime: return fighter.getBlood();
        // A stun has no stat to take a share of, so its value is 0.
        default: return 0;
    }
}

}  // namespace

const AttackService* AttackService::getInstance() {
    static const AttackService service;
    return &service;
}

RefPtr<HitInfo> AttackService::attack(const Fighter* attacker, const Fighter* target,
                                      const SkillConfig* skill) const {
    // Only the normal attack can be dodged, and not by a fighter who is unable to attack; other
    // blows skip the hit roll.
    const bool canDodge = !target->isCanNotAttack() && skill->getId() == PKUtils::normalAttackId();
    if (!canDodge || happens(FormulaUtils::hitPercent(attacker->getHit(), target->getEva()))) {
        return landBlow(attacker, target, skill);
    }
    auto miss = makeRef<HitInfo>();
    miss->setIsMiss(true);
    return miss;
}

RefPtr<AddBloodInfo> AttackService::treat(const Fighter* target, float hurtPer) const {
    auto heal = makeRef<AddBloodInfo>();
    heal->setBlood(shareOf(target->getTotalBlood(), hurtPer));
    return heal;
}

RefPtr<CombosMsg> AttackService::combos(const Fighter* attacker, const SkillConfig* skill,
                                        const Fighters& targets) const {
    auto result = makeRef<CombosMsg>();
    for (Fighter* target : targets) {
        // Blood is taken as the loop goes, so a target listed twice is skipped once its temporary
        // blood has reached 0.
        if (target->isDeath() || target->getTempBlood() == 0) continue;
        const RefPtr<HitInfo> hit = landBlow(attacker, target, skill);
        reduceHp(hit->getBlood(), target);
        result->getCombosHurtMsgList().push_back(PKUtils::makeMessage(*target, FightMsg::kComboHit, hit));
    }
    return result;
}

void AttackService::addBuffer(const BufferEffect* effect, Fighter* fighter) const {
    const SkillBufferConfig* row = ConfigUtils::getSkillBufferConfig(effect->getEffectId());
    if (!row) return;
    const int type = row->getBufferType();
    RefPtr<BufferBean> bean = fighter->getBufferMap().get(type);
    if (bean) {
        // A fighter holds one buffer per type: the old one is taken back before the new share is
        // worked out, so they do not compound. With attack 100 raised to 125 by the old one, a new
        // share of 0.5 yields 50, hence 150, not 62 on top of 125.
        bufferRestore(type, bean, fighter);
    } else {
        bean = makeRef<BufferBean>();
        fighter->getBufferMap().set(type, bean);
    }
    bean->setEffectId(effect->getEffectId());
    bean->setRound(effect->getRound());
    bean->setBufferValue(shareOf(baseOf(type, *fighter), effect->getValue()));
    setInForce(type, *bean, *fighter, true);
}

void AttackService::bufferRestore(int bufferType, const BufferBean* bean, Fighter* fighter) const {
    setInForce(bufferType, *bean, *fighter, false);
}

void AttackService::bufferUpdate(Fighter* fighter, std::vector<int>& vanished) const {
    auto& buffers = fighter->getBufferMap();
    for (const int type : buffers.keys()) {
        BufferBean* bean = buffers.get(type);
        // The count is checked before it is lowered, so a buffer with round 2 survives two updates
        // and ends at the third.
        if (bean->getRound() != 0) {
            bean->setRound(bean->getRound() - 1);
            continue;
        }
        bufferRestore(type, bean, fighter);
        vanished.push_back(bean->getEffectId());
        buffers.erase(type);
    }
}

int AttackService::beforeAttackHpCalculate(const Fighter* fighter) const {
    const BufferBean* bean = fighter->getBufferMap().get(BufferType::DamageOverTime);
    // A signed change for the caller to apply; no blood is taken here.
    return bean ? -bean->getBufferValue() : 0;
}

int AttackService::reduceHp(int damage, Fighter* fighter) const {
    // Damage of 0 or less changes nothing, and 50 damage against 30 blood leaves 0.
    if (damage > 0) fighter->setTempBlood(std::max(fighter->getTempBlood() - damage, 0));
    return fighter->getTempBlood();
}

}  // namespace tarno
