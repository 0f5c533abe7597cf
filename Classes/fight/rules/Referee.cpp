/*
 * Runs the turns of a battle: it picks the next living fighter, chooses its skill, finds the
 * targets and packs the outcome into a round. The turn list and the survivors live in the roster,
 * which the referee shares with its caller. The roster must be filled and the fights initialised
 * before the first round is asked for. After each round the caller has to apply the health changes
 * and remove the dead, or the end of the battle goes unnoticed.
 */
#include "fight/rules/Referee.h"

#include "data/ConfigUtils.h"
#include "fight/rules/AttackService.h"
#include "fight/rules/PKUtils.h"
#include "fight/rules/TargetService.h"

namespace tarno {
namespace {

constexpr int kPercent = 100;

const AttackService& attacks() {
    return *AttackService::getInstance();
}

/// Null for an unknown hurt type. The buffers come first, so they bear on the skill's own damage.
RefPtr<FightMsg> affect(const Fighter* fighter, Fighter* target, const SkillConfig* skill) {
    std::vector<int> effectIds;
    for (const auto& effect : skill->getBufferEffectList()) {
        attacks().addBuffer(effect, target);
        effectIds.push_back(effect->getEffectId());
    }
    auto message = PKUtils::makeMessage(*target, skill->getHurtType(), PKUtils::makeBufferInfo(effectIds));
    switch (skill->getHurtType()) {
        // Keeps the buffer info as the message's child; a hit or a heal puts its own result there.
        case FightMsg::kBuffersOnly: break;
        case FightMsg::kHit: message->setChild(attacks().attack(fighter, target, skill)); break;
        case FightMsg::kHeal: message->setChild(attacks().treat(target, skill->getHurtPer())); break;
        default: return nullptr;
    }
    return message;
}

RefVector<FightMsg> messagesOf(const Fighter* fighter, const SkillConfig* skill, const Roster& roster) {
    Fighters targets;
    // Combos have a target search of their own and bypass `affect`, because their messages count
    // blows, not targets.
    if (skill->getCombos()) {
        TargetService::getInstance()->findCombosTarget(fighter, skill->getTarget(), targets, roster);
        return attacks().combos(fighter, skill, targets)->getCombosHurtMsgList();
    }
    TargetService::getInstance()->findTarget(fighter, skill->getTarget(), targets, roster);
    RefVector<FightMsg> messages;
    for (Fighter* target : targets) {
        if (auto message = affect(fighter, target, skill)) messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace

void Referee::initFightHeroBeforeFight(int attackerZhanLi, int defenderZhanLi) {
    const int first = attackerZhanLi > defenderZhanLi ? Team::Player : Team::Enemy;
    for (Fighter* fighter : roster_.getAllHeros()) {
        fighter->setIsPriorityAttackToEnemy(fighter->getTeamType() == first);
        const SkillConfig* skill = fighter->getSkillConfig();
        fighter->setSkillCastRound(skill ? skill->getFirstCast() : 0);
    }
    // Must follow the loop, since the order at equal stations reads the priority just set.
    ComparatorService::fightTurnCompare(roster_);
}

RefPtr<FightInfo> Referee::makeFightInfo() {
    while (roster_.battleIsOver() == Roster::kNoLoser) {
        Fighter* fighter = nextToAct();
        if (!fighter) break;
        // A turn with nothing to show yields null, and the loop moves on to the next fighter.
        if (auto round = fightCore(fighter)) return round;
    }
    return nullptr;
}

// Leaves `nextTurn_`, the cast countdown and the fighter's own buffer ticks alone, so the regular
// order goes on as if nothing had come between.
RefPtr<FightInfo> Referee::makeHandCast(Fighter* fighter, int skillId) {
    auto round = makeRef<FightInfo>();
    round->setIsUserOperaSkill(true);
    round->setAttackHeroKey(fighter->getHeroKey());
    makeFightMsg(fighter, *round, skillId);
    return round->getFirstFightMsg() ? round : nullptr;
}

Fighter* Referee::nextToAct() {
    const Fighters& turns = roster_.getAllHeros();
    // One lap at most, so a list of only dead fighters ends in null. The counter runs on across
    // calls: with 4 fighters, 5 picks index 1.
    for (size_t tried = 0; tried < turns.size(); ++tried) {
        Fighter* fighter = turns[nextTurn_++ % turns.size()];
        if (!fighter->isDeath()) return fighter;
    }
    return nullptr;
}

RefPtr<FightInfo> Referee::fightCore(Fighter* fighter) {
    auto round = makeRef<FightInfo>();
    round->setAttackHeroKey(fighter->getHeroKey());
    round->setBloodOffset(attacks().beforeAttackHpCalculate(fighter));
    // The fighter dies before it can act: an offset of -30 against 25 health ends the round here,
    // with no attack and no buffer info.
    if (-round->getBloodOffset() >= fighter->getBlood()) return round;

    // Read before the tick below, so even a stun that ends with this tick costs the turn.
    const bool acts = !fighter->isCanNotAttack();
    if (acts) {
        // Reached only when the fighter acts, so a stun also halts the countdown in `getSkill`.
        const SkillConfig* skill = getSkill(fighter);
        makeFightMsg(fighter, *round, skill ? skill->getId() : PKUtils::normalAttackId());
    }
    std::vector<int> vanished;
    attacks().bufferUpdate(fighter, vanished);
    round->setDisappearBufferInfo(PKUtils::makeBufferInfo(vanished));
    return acts || round->getBloodOffset() != 0 || !vanished.empty() ? round : nullptr;
}

/// Null stands for the normal attack.
const SkillConfig* Referee::getSkill(Fighter* fighter) const {
    // The artifact is tried first; when it fires, the countdown of the fighter's own skill stands
    // still for this turn.
    if (fighter->getFbMapSkillId() != 0 && PKUtils::goRandom(fighter->getFbTriggerProbability(), kPercent)) {
        return ConfigUtils::getSkillConfigById(fighter->getFbMapSkillId());
    }
    const SkillConfig* skill = fighter->getSkillConfig();
    // A countdown that starts at 0 is never lowered or reset here, so that skill is not cast
    // automatically.
    if (!skill || fighter->getSkillCastRound() <= 0) return nullptr;
    fighter->setSkillCastRound(fighter->getSkillCastRound() - 1);
    if (fighter->getSkillCastRound() > 0) return nullptr;
    // With a first cast of 2 and a period of 3, the skill comes due on turns 2, 5 and 8.
    fighter->setSkillCastRound(skill->getPeriod());
    // When the player casts by hand, the countdown still restarts, but the turn falls back to the
    // normal attack.
    return fighter->getTeamType() == Team::Enemy || casting_ == Casting::Automatic ? skill : nullptr;
}

void Referee::makeFightMsg(Fighter* fighter, FightInfo& round, int skillId) const {
    round.setSkillId(skillId);
    if (const SkillConfig* skill = ConfigUtils::getSkillConfigById(skillId)) {
        round.setAttack(skillId, skill->getCombos(), messagesOf(fighter, skill, roster_));
    }
}

}  // namespace tarno
