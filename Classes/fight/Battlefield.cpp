/*
 * Turns a report or a set-up into a table of fighters and carries the part of a battle that does
 * not depend on who decides the rounds. The constructor ties the fighters to the field, which
 * hears from them when a round ends or their health or rage changes. `startBattle` hands control
 * to `firstFight` of the derived class, which calls `waitForNextFight` after a round to reach
 * `nextFight`. The state decides whether that chain goes on.
 */
#include "fight/Battlefield.h"

namespace tarno {
namespace {

constexpr float kPauseBetweenRounds = 0.5f;
constexpr float kPauseBeforeEnd = 0.5f;
constexpr int kWaitTag = 1;

// Team ids count from 1 in the data and from 0 here, so team id 2 becomes team 1.
FightHero* addFighter(FighterTable& table, const FighterInfo& info, int health, bool isBoss) {
    auto* hero = FightHero::create(Fighter::makeHeroRecord(info), info.getPosition(), info.getTeamId() - 1,
                                   health, info.getFbId(), false, isBoss);
    table.set(info.getHeroKey(), hero);
    return hero;
}

RefVector<FightHero> withViews(const Fighters& fighters) {
    RefVector<FightHero> heroes;
    for (Fighter* fighter : fighters) heroes.emplace_back(static_cast<FightHero*>(fighter));
    return heroes;
}

}  // namespace

FighterTable makeFighters(const FightReceiveInfo& report, bool bossFight) {
    FighterTable table;
    for (const auto& info : report.getHeroArr()) {
        const bool isBoss = bossFight && info->getTeamId() - 1 == Team::Enemy;
        FightHero* hero = addFighter(table, *info, info->getMaxHp(), isBoss);
        // An ordinary report carries no boss health.
        if (!isBoss || report.getBossMaxHp() <= 0) continue;
        // The fighter has no battlefield yet, so the `bloodChange` below reports to nobody.
        hero->setmMaxBlood(report.getBossMaxHp());
        hero->setmCurrBlood(report.getBossCurrHp());
        // Holds a health reported over the maximum at the maximum, and shows it.
        hero->bloodChange(0);
    }
    return table;
}

FighterTable makeFighters(const AutoFightReceiveInfo& setup) {
    FighterTable table;
    for (const auto& info : setup.getHeroArr())
        addFighter(table, *info, info->getHp(), false)->takeSkillsFrom(*info);
    return table;
}

// The roster refers to the same fighters as the table, and takes them in the table's order.
Battlefield::Battlefield(IblackScreen* screen, FighterTable fighters)
    : fighters_(std::move(fighters)), screen_(screen) {
    for (const auto& hero : fighters_.values()) {
        hero->setBattlefield(this);
        hero->setOnRoundListener(this);
        hero->bindToNode(this);
        roster_.add(hero);
    }
}

RefVector<FightHero> Battlefield::getAllHeros() const {
    return withViews(roster_.getAllHeros());
}

RefVector<FightHero> Battlefield::getAllHeroByTeam(int team) const {
    return withViews(roster_.getAllHeroByTeam(team));
}

float Battlefield::getTeamBloodPercent(int team) const {
    const Roster::Health health = roster_.healthOf(team);
    // The 100.0 keeps the division out of whole numbers: 30 left of 120 gives 25. A team without
    // any maximum health gives 0.
    return health.whole > 0 ? static_cast<float>(100.0 * health.left / health.whole) : 0;
}

void Battlefield::makeScreenDarken() {
    if (screen_) screen_->makeScreenDarken();
}

void Battlefield::makeScreenResumeLight() {
    if (screen_) screen_->makeScreenResumeLight();
}

void Battlefield::clearAllHeroBuffer() {
    for (const auto& hero : fighters_.values()) hero->clearBufferEffect();
}

void Battlefield::fightHeroChange(FightHero* hero) {
    if (listener_) listener_->onFightHeroChange(hero);
    // Comes after the listener, which therefore still finds a fighter that has just died among the
    // survivors.
    roster_.removeDead();
}

void Battlefield::startBattle() {
    if (state_ != State::New) return;
    // Set before `firstFight`, which may already end the battle; set afterwards, it would undo
    // `Over`.
    state_ = State::Running;
    firstFight();
}

void Battlefield::waitForNextFight(const FightInfo& ended) {
    // Drops an earlier wait, so that two rounds ending close together lead to one `nextFight`.
    stopWaiting();
    if (state_ != State::Running) return;
    runAction(act::sequence({act::delay(ended.needsPause() ? kPauseBetweenRounds : 0),
                             act::call([this] { fightActionCallback(); })}))
        ->setTag(kWaitTag);
}

void Battlefield::stopWaiting() {
    stopActionByTag(kWaitTag);
}

void Battlefield::fightActionCallback() {
    // Asked again because the battle can end during the wait, for instance through a skill cast by
    // hand.
    if (state_ == State::Running) nextFight();
}

void Battlefield::announceEnd() {
    scheduleOnce(kPauseBeforeEnd, [this] { fightEndDelayCallback(); });
}

void Battlefield::fightEndDelayCallback() {
    if (listener_) listener_->onFightEnd();
}

}  // namespace tarno
