/*
 * Plays a fixed list of rounds in order, giving each to its attacker and moving on when that
 * fighter reports the end. `current_` is the round last started and `lastEnded_` the one last
 * finished; comparing them tells a resumed battle whether a round is still playing.
 */
#include "fight/BattlefieldAuto.h"

#include "fight/rules/Reports.h"

namespace tarno {

BattlefieldAuto::BattlefieldAuto(IblackScreen* screen, const FightReceiveInfo& report, bool bossFight)
    : BattlefieldAuto(screen, makeFighters(report, bossFight), Reports::roundsOf(report)) {}

void BattlefieldAuto::firstFight() {
    // Without rounds the last index is -1, equal to `kNoRound`, so `nextFight` goes straight to
    // `Over` while the end is still announced.
    if (rounds_.empty()) announceEnd();
    nextFight();
}

void BattlefieldAuto::nextFight() {
    if (current_ == lastIndex()) return setState(State::Over);
    ++current_;
    // A heal that overtook a blow of the round before would be cut off at full health.
    for (const auto& hero : getAllHeros()) hero->takePendingBlows();
    executeFightInfo();
}

void BattlefieldAuto::executeFightInfo() {
    if (OnFightListener* listener = getOnFightListener()) listener->onRoundStart(current_, lastIndex());
    FightInfo* round = rounds_[current_];
    getHeroForKey(round->getAttackHeroKey())->sendFight(round);
}

void BattlefieldAuto::onRoundEnd(FightInfo* round) {
    const bool wasLast = current_ == lastIndex();
    if (OnFightListener* listener = getOnFightListener(); listener && !isFinish()) {
        listener->onRoundEnd(current_, lastIndex());
        if (wasLast) announceEnd();
    }
    // Recorded during a pause too, when `waitForNextFight` schedules nothing and `resumeBattle`
    // has to go on from here.
    lastEnded_ = current_;
    if (wasLast) setState(State::Over);
    waitForNextFight(*round);
}

void BattlefieldAuto::pauseBattle() {
    if (isFinish()) return;
    setState(State::Paused);
    stopWaiting();
}

void BattlefieldAuto::resumeBattle() {
    if (getState() != State::Paused) return;
    setState(State::Running);
    // A battle paused before its start is no longer `New`, so `startBattle` would refuse it and
    // the first round starts here.
    if (current_ == kNoRound) return firstFight();
    if (lastEnded_ == current_) nextFight();
}

}  // namespace tarno
