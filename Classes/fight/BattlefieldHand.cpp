/*
 * Computes a battle one turn at a time: the referee decides a round from the roster, the attacker
 * plays it, and `onRoundEnd` schedules the next. A skill cast by hand is a second round that may
 * overlap a regular turn. `turnRunning_` and `mIsUserHandSkill` track the two, and the next turn
 * waits until both are down.
 */
#include "fight/BattlefieldHand.h"

#include "fight/skill/FlowBg.h"
#include "util/MyLog.h"
#include "util/RandomSource.h"
#include "util/Tools.h"

namespace tarno {
namespace {

// A computed battle has no list of rounds, so the listener always hears these two numbers.
constexpr int kNominalRound = 11;
constexpr int kNominalLastRound = 12;

}  // namespace

BattlefieldHand::BattlefieldHand(IblackScreen* screen, FighterTable fighters,
                                 const ServerPkInfoProvider* power)
    : Battlefield(screen, std::move(fighters)) {
    // The referee works on the base class's roster, which the base constructor has filled by now.
    referee_.initFightHeroBeforeFight(power->getAttackerZhanLi(), power->getDefenderZhanLi());
}

BattlefieldHand::BattlefieldHand(IblackScreen* screen, const AutoFightReceiveInfo& setup)
    : Battlefield(screen, makeFighters(setup)) {
    referee_.initFightHeroBeforeFight(setup.getAttackerZhanLi(), setup.getDefenderZhanLi());
}

void BattlefieldHand::firstFight() {
    chances_.seed(static_cast<uint32_t>(Tools::randomInt()));
    executeFightInfo();
}

RefPtr<FightInfo> BattlefieldHand::withChances(const std::function<RefPtr<FightInfo>()>& decide) {
    // Dropping the lowest bit makes the 32-bit draw fit a non-negative int: 4294967295 becomes
    // 2147483647.
    const RandomSource own([this] { return static_cast<int>(chances_() >> 1); });
    return decide();
}

void BattlefieldHand::nextFight() {
    // When the wait runs out during a cast, nothing starts here; the end of the cast schedules a
    // new wait.
    if (!mIsUserHandSkill) executeFightInfo();
}

void BattlefieldHand::executeFightInfo() {
    if (turnRunning_) return;
    if (OnFightListener* listener = getOnFightListener())
        listener->onRoundStart(kNominalRound, kNominalLastRound);
    const RefPtr<FightInfo> round = withChances([this] { return referee_.makeFightInfo(); });
    if (!round) return;
    // Raised before `sendFight`, which can end the round within the call. Raised afterwards, the
    // flag would stay up and block later turns.
    turnRunning_ = true;
    mCurrFigntInfo = round;
    getHeroForKey(round->getAttackHeroKey())->sendFight(round);
}

bool BattlefieldHand::triggerSkill(FightHero* hero, int skillId) {
    if (roster_.battleIsOver() != Roster::kNoLoser) return false;
    // Decided before any rage is spent, so a cast without a target costs nothing.
    const RefPtr<FightInfo> round = withChances([&] { return referee_.makeHandCast(hero, skillId); });
    if (!round) return false;
    mIsUserHandSkill = true;
    hero->luqiChange(-hero->getLuQiZhi());
    // Bypasses `sendFight`, which would replace the regular round that the fighter may be holding
    // back until its damage over time has been shown.
    hero->exeFightMsg(round);
    return true;
}

bool BattlefieldHand::isInReleaseSkill() const {
    // A normal attack leaves room for a cast; a regular turn of another type does not.
    return mIsUserHandSkill || (turnRunning_ && mCurrFigntInfo->getAttackType() != AttackType::Normal);
}

void BattlefieldHand::onRoundEnd(FightInfo* round) {
    (round->getIsUserOperaSkill() ? mIsUserHandSkill : turnRunning_) = false;
    // If the turn ends while a cast is playing, this returns, and the end of the cast starts the
    // wait.
    if (mIsUserHandSkill || turnRunning_) return;
    MyLog::d(".....................onRoundEnd = %d ", round->getAttackHeroKey());
    waitForNextFight(*round);
}

void BattlefieldHand::fightHeroChange(FightHero* hero) {
    // Comes first because it takes the dead off the roster, on which the question of a loser below
    // depends.
    Battlefield::fightHeroChange(hero);
    MyLog::d("........ %d", hero->getHeroKey());
    // Later changes, such as blows landing before the end is announced, must neither rewrite the
    // result nor announce it twice.
    if (isFinish()) return;
    const int loser = roster_.battleIsOver();
    if (loser == Roster::kNoLoser) return;
    mServerVerifyInfo->setIsVictory(loser == Team::Enemy);
    mServerVerifyInfo->setFightPingStar(loser == Team::Enemy ? roster_.stars() : 0);
    announceEnd();
    setState(State::Over);
}

void BattlefieldHand::pauseBattle() {
    MyLog::d("pause child node count %d", static_cast<int>(getChildren().size()));
    setFrozen(true);
}

void BattlefieldHand::setFrozen(bool frozen) {
    frozen ? pause() : resume();
    for (const auto& child : getChildren()) {
        if (auto* banner = dynamic_cast<FlowBgNode*>(child.get())) {
            frozen ? banner->pauseSchedulerAndActions() : banner->resumeSchedulerAndActions();
        } else {
            frozen ? child->pause() : child->resume();
        }
    }
    for (const auto& hero : getAllHeros()) frozen ? hero->pause() : hero->resume();
}

}  // namespace tarno
