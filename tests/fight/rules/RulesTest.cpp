/*
 * Plays blows, turns and whole battles on small tables with scripted dice and checks the exact
 * figures that the fight rules give. The fixture fills the tables before each test; a test then
 * puts fighters on the roster, sets their attributes and asks the services, the referee or the
 * reports for a result. Fighters go by a two-digit key, the tens for the side and the units for
 * the place, so 23 is the enemy in place 3. Scripted draws are used up in order, so they also pin
 * down which rolls the rules make and when.
 */
#include <gmock/gmock.h>

#include <deque>

#include "fight/rules/AttackService.h"
#include "fight/rules/PKUtils.h"
#include "fight/rules/Referee.h"
#include "fight/rules/Reports.h"
#include "fight/rules/TargetService.h"
#include "tests/fight/Lineup.h"
#include "tests/message/SmallTables.h"
#include "tests/support/Support.h"
#include "util/RandomSource.h"

namespace tarno {
namespace {

using support::SmallTables;
using testing::ElementsAre;
using testing::IsEmpty;
using Keys = std::vector<int>;

/// Each buffer row has its type as its id, but for `kOtherFury`.
class Rules : public testing::Test {
protected:
    enum : int { kStrike = 1, kSkill = 2, kArtifactSkill = 3, kHero = 7, kOtherFury = 11, kRule = 20 };

    Rules() {
        ConfigManager& tables = SmallTables::tables();
        // The rules look up the plain blow through this constant, so kStrike is what a fighter
        // does when it casts nothing.
        SmallTables::row(tables.getConstantConfigDictionary(), Constant::NormalAttackSkill).setValue(kStrike);
        SmallTables::row(tables.getAllHerosDictionary(), kHero);
        for (int type = 1; type <= 6; ++type)
            SmallTables::row(tables.getSkillBufferDictionary(), type).setBufferType(type);
        SmallTables::row(tables.getSkillBufferDictionary(), kOtherFury).setBufferType(BufferType::AttackUp);
        aim(1, TargetKind::Single, true);
        // The three skills differ only in their ids and the artifact mark below, so a difference
        // in a result comes from the kind of skill and not from its figures.
        for (const int id : {kStrike, kSkill, kArtifactSkill}) {
            skill(id).setId(id);
            skill(id).setTarget(1);
            skill(id).setHurtType(FightMsg::kHit);
            skill(id).setHurtPer(1);
        }
        skill(kArtifactSkill).setIsfabao(true);
        // Each star asks for a least share of health left, in percent: 40 percent earns two stars,
        // since it reaches 35 but not 60.
        for (const auto& [stars, percent] : IntMap{{1, 0}, {2, 35}, {3, 60}}) {
            StarConfig& row = SmallTables::row(tables.getStarDictionary(), stars);
            row.setStarNum(stars);
            row.setHpCoe(percent);
        }
    }

    // Gives the table's own row, so a test can change a skill between two casts and the next cast
    // goes by the change.
    static SkillConfig& skill(int id) {
        return SmallTables::row(SmallTables::tables().getAllSkillDictionary(), id);
    }
    // Sets all three fields each time, so a rule that is aimed again keeps nothing from the case
    // before.
    static void aim(int id, int kind, bool enemy, int count = 0) {
        TargetConfig& rule = SmallTables::row(SmallTables::tables().getTargetDictionary(), id);
        rule.setTarget(kind);
        rule.setEnemy(enemy);
        rule.setNum(count);
    }

    // Splits the key into place and team: 26 gives place 6 and team 1, 11 gives place 1 and team
    // 0. The pointer given back outlives the local reference only through the roster, so it must
    // not be used once the roster has been emptied.
    Fighter* add(int key, int health = 1000) {
        const auto fighter = makeRef<Fighter>(makeRef<HeroInfo>(), key % 10, key / 10 - 1, health);
        fighter->setAtk(1000);
        fighter->setHit(100);
        roster.add(fighter);
        return fighter;
    }
    // Goes through the service, as a skill's own buffers would, so the replacing of equal types
    // and the lookup of the id are tested too. The value is a share: 0.1 stands for a tenth.
    void buff(Fighter* fighter, int effectId, int rounds, float value = 0) {
        BufferEffect effect;
        effect.setEffectId(effectId);
        effect.setRound(rounds);
        effect.setValue(value);
        attacks.addBuffer(&effect, fighter);
    }
    /// The next percent rolls, from 1 to 100.
    void roll(const std::vector<int>& percents) {
        // The dice count from 0, so a percent roll of 76 is queued as a draw of 75.
        for (const int percent : percents) draws.push_back(percent - 1);
    }
    static Keys keysOf(const Fighters& fighters) {
        Keys keys;
        for (const Fighter* fighter : fighters) keys.push_back(fighter->getHeroKey());
        return keys;
    }

    // Declared first, so the tables stand before the constructor's body fills them and go only
    // after the other members.
    SmallTables smallTables;
    support::CapturedLog log;
    std::deque<int> draws;
    /// After the scripted draws every roll is 50: a plain hit.
    RandomSource dice{[this] {
        // Running out of scripted draws is no error, so a test that cares about the number of
        // rolls has to check what is left in the queue.
        if (draws.empty()) return 49;
        const int draw = draws.front();
        draws.pop_front();
        return draw;
    }};
    const AttackService& attacks = *AttackService::getInstance();
    Roster roster;
    // Works on the fixture's roster, so fighters added later take part. Tests that empty the
    // roster for each case and play turns make a referee of their own, which starts counting
    // afresh.
    Referee referee{roster, Referee::Casting::ByHand};
};

TEST_F(Rules, ABlowIsDodgedCriticalOrParriedByItsRolls) {
    // The chances: hit 75, critical 7, parry 30. The plain damage is 1000 * 10000 / 10500.
    Fighter* attacker = add(11);
    Fighter* target = add(21);
    attacker->setCrt(300);
    target->setDef(500);
    target->setEva(300);
    target->setTny(100);
    target->setPry(45000);
    // A roll equal to the chance still succeeds: 75 hits and 76 misses, 7 is critical and 8 is
    // not, 30 parries and 31 does not. A critical blow turns 952 into 1142 and a parry turns it
    // into 666. Both together give 952 * 1.2 * 0.7, cut to 799. The last two cases list only two
    // rolls, because neither a stunned target nor one struck by a skill gets a roll to dodge.
    const struct {
        int skill;
        bool stunned;
        std::vector<int> rolls;
        bool miss, crit, parry;
        int damage;
    } cases[] = {
        {kStrike, false, {76}, true, false, false, 0},
        {kStrike, false, {75, 8, 31}, false, false, false, 952},
        {kStrike, false, {1, 7, 31}, false, true, false, 1142},
        {kStrike, false, {1, 8, 30}, false, false, true, 666},
        {kStrike, false, {1, 7, 30}, false, true, true, 799},
        {kStrike, true, {100, 100}, false, false, false, 952},
        {kSkill, false, {100, 30}, false, false, true, 666},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.rolls));
        // All cases share one target, so the stun is set or lifted for each.
        target->setCanNotAttack(each.stunned);
        draws.clear();
        roll(each.rolls);
        // One spare roll follows the listed ones. If the blow draws too few, more than one is
        // left; if it draws too many, none is. A miss must stop after its first roll.
        roll({1});
        const auto hit = attacks.attack(attacker, target, &skill(each.skill));
        EXPECT_EQ(std::tuple(hit->getIsMiss(), hit->getIsCurt(), hit->getIsPry(), hit->getBlood()),
                  std::tuple(each.miss, each.crit, each.parry, each.damage));
        EXPECT_EQ(draws.size(), 1u) << "it draws exactly the listed rolls";
    }
    // Working out a blow only reports the damage; taking it off the target's health is left to the
    // caller.
    EXPECT_EQ(target->getBlood(), 1000);
}

TEST_F(Rules, BuffersChangeAttributesUntilTheyWearOff) {
    Fighter* fighter = add(11, 800);
    fighter->setDef(333);
    // Takes the attributes and the health due before the next action together, so each case also
    // shows that a buffer leaves the others alone.
    const auto state = [&] {
        return std::tuple(fighter->getAtk(), fighter->getDef(), fighter->isCanNotAttack(),
                          attacks.beforeAttackHpCalculate(fighter));
    };
    const auto plain = state();
    // The share is made a whole number before it is applied: a tenth of 333 counts as 33, which
    // gives 366 upwards and 300 downwards. Damage over time charges a tenth of the 800 health, as
    // a negative offset.
    const std::pair<int, decltype(plain)> cases[] = {
        {BufferType::AttackUp, {1100, 333, false, 0}},  {BufferType::DefenceUp, {1000, 366, false, 0}},
        {BufferType::AttackDown, {900, 333, false, 0}}, {BufferType::DefenceDown, {1000, 300, false, 0}},
        {BufferType::Stun, {1000, 333, true, 0}},       {BufferType::DamageOverTime, {1000, 333, false, -80}},
    };
    for (const auto& [type, changed] : cases) {
        buff(fighter, type, 2, 0.1f);
        Keys vanished;
        // A buffer given 2 rounds holds through two updates and vanishes in the third, so it is
        // still in force before each of the three. The list gathers over all the updates and must
        // end with a single entry.
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(state(), changed) << type;
            attacks.bufferUpdate(fighter, vanished);
        }
        EXPECT_THAT(vanished, ElementsAre(type));
        EXPECT_EQ(state(), plain);
    }
}

TEST_F(Rules, ABufferReplacesTheOneOfItsType) {
    Fighter* fighter = add(11);
    buff(fighter, BufferType::AttackUp, 5, 0.5f);
    // This row has another id but the same type, so it pushes out the first buffer: the attack is
    // 1250, neither 1500 nor the 1750 of both.
    buff(fighter, kOtherFury, 0, 0.25f);
    // An id without a table row has no type to act by and changes nothing.
    buff(fighter, SmallTables::kUnknown, 0, 0.25f);
    EXPECT_EQ(fighter->getAtk(), 1250);
    Keys vanished;
    attacks.bufferUpdate(fighter, vanished);
    // What is reported is the id of the buffer, not its type. The replaced one had five rounds to
    // go, yet it does not come back: the attack falls to the plain 1000.
    EXPECT_THAT(vanished, ElementsAre(kOtherFury));
    EXPECT_EQ(fighter->getAtk(), 1000);
}

TEST_F(Rules, TargetsFollowTheirKind) {
    // The places form two ranks, 1 to 3 in front and 4 to 6 behind, and Row means the file from
    // front to back, such as 22 and 25. An empty rank or file gives way to another. With the enemy
    // flag off, Group keeps to the attacker's own side, while Front and Row take their pick from
    // both sides.
    const struct {
        int kind;
        bool enemy;
        int attacker;
        Keys others, targets;
    } cases[] = {
        {TargetKind::Single, true, 15, {21, 23, 25}, {21}},
        {TargetKind::Single, true, 11, {22, 23, 24}, {23}},
        {TargetKind::Single, true, 13, {24, 25}, {24}},
        {TargetKind::Single, true, 22, {14, 15, 16}, {15}},
        {TargetKind::Single, false, 14, {11, 21}, {11}},
        {TargetKind::Group, true, 11, {12, 26, 21}, {21, 26}},
        {TargetKind::Group, false, 23, {11, 21}, {21, 23}},
        {TargetKind::FirstFew, true, 11, {25, 24, 22}, {22, 24}},
        {TargetKind::LowestHealth, true, 11, {21, 26, 23}, {26}},
        {TargetKind::LowestHealth, true, 11, {12}, {}},
        {TargetKind::Front, true, 11, {21, 23, 24}, {21, 23}},
        {TargetKind::Front, true, 11, {24, 26}, {24, 26}},
        {TargetKind::Front, false, 14, {22, 25}, {14, 22}},
        {TargetKind::Row, true, 15, {21, 22, 25}, {22, 25}},
        {TargetKind::Row, true, 15, {23, 24}, {24}},
        {TargetKind::Row, false, 11, {22, 24}, {11, 24}},
        {TargetKind::Row + 1, true, 11, {21}, {}},
    };
    for (const auto& each : cases) {
        roster = {};
        const Fighter* attacker = add(each.attacker);
        // The higher the key, the more health and the lower its share.
        for (const int key : each.others) add(key, key * 100)->addBlood(-key * key);
        // Targets come out in the order of the roster, so it is sorted first; otherwise the
        // expected lists would hang on the order in which the fighters were added.
        ComparatorService::fightTurnCompare(roster);
        // Every kind is given a count of 2, which shows that LowestHealth still picks one fighter.
        // Of 21, 23 and 26 it takes 26, which has the most health, 1924, but the smallest share,
        // 74 percent.
        aim(kRule, each.kind, each.enemy, 2);
        Fighters targets;
        TargetService::getInstance()->findTarget(attacker, kRule, targets, roster);
        EXPECT_EQ(keysOf(targets), each.targets) << "kind " << each.kind << " from " << each.attacker;
    }
}

TEST_F(Rules, AComboRepeatsItsTargetsButSparesThoseItHasFelled) {
    Fighter* attacker = add(11);
    add(21, 1500);
    add(22, 9000);
    // The combo wants five targets and has two enemies to choose from, so it must name some of
    // them again.
    SmallTables::row(SmallTables::tables().getCombosTargetDictionary(), kRule).setNum(5);
    skill(kSkill).setCombos(true);
    skill(kSkill).setTarget(kRule);
    // The shuffle gives 22 21, and the picks add 21 21 22.
    draws = {1, 1, 1, 2, 0};
    const auto round = referee.makeHandCast(attacker, kSkill);
    Keys struck;
    for (const auto& message : round->getFightMsgArr()) struck.push_back(message->getFightHeroKey());
    // Each blow takes 1000. The second one fells 21, which had 1500, so its third turn in the list
    // is skipped and four messages remain of five.
    EXPECT_THAT(struck, ElementsAre(22, 21, 21, 22));
    EXPECT_EQ(round->getAttackType(), AttackType::Combo);
    // The cast books its two blows on the temporary health alone; the real health waits until the
    // round is shown.
    EXPECT_EQ(roster.find(22)->getTempBlood(), 7000);
    EXPECT_EQ(roster.find(22)->getBlood(), 9000);
}

TEST_F(Rules, TurnsGoByStationAndThenByPower) {
    for (const int key : {13, 11, 21, 22, 23}) add(key);
    // The greater power only decides between equal places: 11 goes before 21, but 22 still goes
    // before 13.
    referee.initFightHeroBeforeFight(5001, 5000);
    EXPECT_THAT(keysOf(roster.getAllHeros()), ElementsAre(11, 21, 22, 13, 23));
    referee.initFightHeroBeforeFight(5000, 5000);
    // Falls after the order has been set, so its turn has to be skipped while playing. At equal
    // power the enemy leads each place, and after 13 the order starts again with 21.
    roster.find(22)->addBlood(-1000);
    Keys actors;
    for (int turn = 0; turn < 5; ++turn) actors.push_back(referee.makeFightInfo()->getAttackHeroKey());
    EXPECT_THAT(actors, ElementsAre(21, 11, 23, 13, 21));
    // Standard sorting needs a strict order, in which nothing comes before itself.
    EXPECT_FALSE(FightOrderComparator::compare(roster.find(21), roster.find(21)));
}

TEST_F(Rules, OnlyTheEnemyCastsByItself) {
    skill(kSkill).setFirstCast(2);
    skill(kSkill).setPeriod(3);
    for (const int key : {11, 21}) add(key)->setSkillId(kSkill);
    // The greater power lets 11 act first in each turn, which the inner loop counts on to credit a
    // cast to the right fighter.
    referee.initFightHeroBeforeFight(1, 0);
    std::map<int, Keys> casts;
    for (int turn = 1; turn <= 8; ++turn) {
        for (const int key : {11, 21}) {
            if (referee.makeFightInfo()->getSkillId() == kSkill) casts[key].push_back(turn);
        }
    }
    EXPECT_THAT(casts[11], IsEmpty());
    EXPECT_THAT(casts[21], ElementsAre(2, 5, 8));
}

TEST_F(Rules, AnEnemySkillComesOnItsFirstCastTurnAndThenEachPeriod) {
    // A first cast of 0 means never, and a period of 0 means once.
    const struct {
        int firstCast, period;
        Keys turns;
    } cases[] = {{0, 3, {}}, {1, 3, {1, 4, 7}}, {2, 3, {2, 5, 8}}, {1, 0, {1}}, {3, 1, {3, 4, 5, 6, 7, 8}}};
    for (const auto& each : cases) {
        roster = {};
        skill(kSkill).setFirstCast(each.firstCast);
        skill(kSkill).setPeriod(each.period);
        add(21)->setSkillId(kSkill);
        add(11, 1'000'000'000);
        Referee referee{roster, Referee::Casting::ByHand};
        referee.initFightHeroBeforeFight(0, 0);
        Keys casts;
        // A turn takes two calls: at equal power the enemy's action comes first and is looked at,
        // then that of 11 is played and dropped. With a first cast of 2 and a period of 3 the
        // skill comes on turns 2, 5 and 8.
        for (int turn = 1; turn <= 8; ++turn) {
            if (referee.makeFightInfo()->getSkillId() == kSkill) casts.push_back(turn);
            referee.makeFightInfo();
        }
        EXPECT_EQ(casts, each.turns) << each.firstCast << " then every " << each.period;
    }
}

TEST_F(Rules, DamageOverTimeFellsOnlyAFighterWithNoMoreHealthThanItCharges) {
    // The charge is a tenth of the maximum of 800, so it stays 80 however little health is left.
    // Exactly 80 is already deadly.
    for (const auto& [health, fells] : std::map<int, bool>{{79, true}, {80, true}, {81, false}}) {
        roster = {};
        Referee referee{roster, Referee::Casting::ByHand};
        Fighter* bleeding = add(21, 800);
        add(11);
        referee.initFightHeroBeforeFight(0, 0);
        buff(bleeding, BufferType::DamageOverTime, 5, 0.1f);
        bleeding->addBlood(health - 800);
        const auto round = referee.makeFightInfo();
        EXPECT_EQ(std::tuple(round->getAttackHeroKey(), round->getBloodOffset(), round->getSkillId() == 0),
                  std::tuple(21, -80, fells))
            << health;
        // A fighter that bleeds to death neither strikes nor has its buffers updated, so the count
        // stays at 5. The survivor strikes and its count goes down to 4.
        EXPECT_EQ(bleeding->getBufferMap().get(BufferType::DamageOverTime)->getRound(), fells ? 5 : 4)
            << health;
    }
}

TEST_F(Rules, ARoundsKindFollowsItsSkillAndHowManyItReaches) {
    Fighter* target = add(21);
    const auto messages = [&](int count) {
        RefVector<FightMsg> made;
        for (int each = 0; each < count; ++each)
            made.push_back(PKUtils::makeMessage(*target, FightMsg::kHit, makeRef<HitInfo>()));
        return made;
    };
    // No messages means no attack, even for a combo. Otherwise a combo counts first; a plain blow
    // and an artifact keep their kind however many they reach, and just the other skills are told
    // apart by one target or several. A skill without a table row is treated as one of these.
    const struct {
        int skill;
        bool combo;
        int count;
        AttackType kind;
    } cases[] = {
        {kStrike, false, 0, AttackType::None},
        {kStrike, false, 1, AttackType::Normal},
        {kStrike, false, 2, AttackType::Normal},
        {kSkill, false, 1, AttackType::Single},
        {kSkill, false, 2, AttackType::Group},
        {kArtifactSkill, false, 1, AttackType::Artifact},
        {kArtifactSkill, false, 2, AttackType::Artifact},
        {kSkill, true, 0, AttackType::None},
        {kSkill, true, 1, AttackType::Combo},
        {SmallTables::kUnknown, false, 1, AttackType::Single},
    };
    for (const auto& each : cases) {
        FightInfo round;
        round.setAttack(each.skill, each.combo, messages(each.count));
        EXPECT_EQ(std::tuple(round.getAttackType(), round.getFightMsgNum()),
                  std::tuple(each.kind, each.count))
            << each.skill << (each.combo ? " combo " : " ") << each.count;
    }
}

TEST_F(Rules, AReportedRoundWithoutAnAttackShowsNoneOfItsMessages) {
    // The server never sends messages in a round without an attack, nor a combo that reaches nobody.
    FightReceiveInfo report;
    Fighter* target = add(21);
    for (const auto& [hasAttack, combo, count] : std::vector<std::tuple<bool, bool, int>>{
             {false, false, 2}, {false, true, 1}, {true, true, 0}, {true, true, 3}}) {
        auto& record = *report.getFightRoundData().emplace_back(makeRef<FightMsgReceiveInfo>());
        record.setAttackKey(11);
        // The offset differs with the number of messages and marks each round, which shows that
        // the health lost is kept even where the attack is dropped.
        record.setBloodOffset(-count);
        record.setIsHasAttack(hasAttack);
        record.setIsLianJi(combo);
        record.setSkillId(kSkill);
        for (int each = 0; each < count; ++each)
            record.getFightMsgArr().push_back(
                PKUtils::makeMessage(*target, FightMsg::kComboHit, makeRef<HitInfo>()));
    }
    std::vector<std::tuple<AttackType, int, int, int>> rounds;
    for (const auto& round : Reports::roundsOf(report))
        rounds.emplace_back(round->getAttackType(), round->getSkillId(), round->getFightMsgNum(),
                            round->getBloodOffset());
    // Without an attack the skill goes too, and the combo mark is ignored. An attack that reaches
    // nobody keeps its skill but has no kind.
    EXPECT_THAT(rounds,
                ElementsAre(std::tuple(AttackType::None, 0, 0, -2), std::tuple(AttackType::None, 0, 0, -1),
                            std::tuple(AttackType::None, kSkill, 0, 0),
                            std::tuple(AttackType::Combo, kSkill, 3, -3)));
}

TEST_F(Rules, AnArtifactActsByItsChance) {
    Fighter* owner = add(11);
    add(21);
    owner->setFbMapSkillId(kArtifactSkill);
    owner->setFbTriggerProbability(30);
    referee.initFightHeroBeforeFight(1, 0);
    for (const auto& [draw, acts] : std::map<int, bool>{{0, false}, {1, true}, {30, true}, {31, false}}) {
        // The draw is queued as it is, without the shift of a percent roll: 1 to 30 set the
        // artifact off at a chance of 30, while 0 and 31 do not.
        draws = {draw};
        EXPECT_EQ(referee.makeFightInfo()->getAttackType(), acts ? AttackType::Artifact : AttackType::Normal)
            << draw;
        // Plays the enemy's action, so that the next case begins with the owner again.
        referee.makeFightInfo();
    }
}

TEST_F(Rules, AStunnedFighterIsPassedOverAndADoomedOneOnlyBleeds) {
    Fighter* stunned = add(11);
    Fighter* doomed = add(21, 800);
    referee.initFightHeroBeforeFight(1, 0);
    buff(stunned, BufferType::Stun, 1);
    buff(doomed, BufferType::DamageOverTime, 0, 0.1f);
    // Leaves 80 health, just what the damage over time will charge.
    doomed->addBlood(-720);

    // The stunned fighter comes first by power but gives no round of its own, so the call goes on
    // to the enemy.
    const auto bleeding = referee.makeFightInfo();
    EXPECT_EQ(std::tuple(bleeding->getAttackHeroKey(), bleeding->getBloodOffset(), bleeding->getSkillId()),
              std::tuple(21, -80, 0));
    // With 0 rounds left an update would have removed the buffer; it is still there because the
    // dying fighter gets none.
    EXPECT_EQ(doomed->getBufferMap().size(), 1u);
    // Being passed over used up the stun's one round, so it wears off now. That has to be shown,
    // which is why a round without an attack is given.
    const auto waking = referee.makeFightInfo();
    EXPECT_EQ(waking->getAttackType(), AttackType::None);
    EXPECT_THAT(waking->getDisappearBufferInfo()->getBufferArr(), ElementsAre(BufferType::Stun));
}

TEST_F(Rules, ASkillsBuffersBearOnItsOwnDamageAndHealsGoByTheTargetsMaximum) {
    Fighter* caster = add(11);
    add(21, 777)->setDef(20000);
    skill(kSkill).setBuffer("4,1,0.5");
    // Without the buffer the defence of 20000 would leave 1000 * 10000 / 30000, or 333. The 500
    // shows that the buffer is in force before the blow is worked out.
    EXPECT_EQ(referee.makeHandCast(caster, kSkill)->getFirstFightMsg()->hit()->getBlood(), 500);
    skill(kSkill).setHurtType(FightMsg::kHeal);
    skill(kSkill).setHurtPer(0.25f);
    // A quarter of the target's 777 is 194.25, cut to 194; a quarter of the caster's attack would
    // have been 250.
    EXPECT_EQ(referee.makeHandCast(caster, kSkill)->getFirstFightMsg()->heal()->getBlood(), 194);
    EXPECT_EQ(referee.makeHandCast(caster, SmallTables::kUnknown), nullptr);
}

TEST_F(Rules, HealthStaysInItsBoundsAndTheFirstTeamToFallHasLost) {
    Fighter* boss = add(21, 2'000'000'000);
    Fighter* hero = add(11);
    // Adding this to 2000000000 would overflow an int, so health must stop at its maximum. The
    // next loss then leaves 1500000000, or 75 percent.
    boss->addBlood(INT_MAX);
    boss->addBlood(-500'000'000);
    EXPECT_EQ(boss->getBloodPercent(), 75);
    for (Fighter* fallen : {boss, hero}) {
        fallen->addBlood(INT_MIN);
        // The fallen cannot be healed back: the later 500 still reports a fighter without health.
        EXPECT_FALSE(fallen->addBlood(500));
        roster.removeDead();
        // Names the losing side. It stays the enemy after the hero has fallen as well, since the
        // enemy's side was empty first.
        EXPECT_EQ(roster.battleIsOver(), Team::Enemy);
    }
    EXPECT_EQ(referee.makeFightInfo(), nullptr);
}

TEST_F(Rules, SharesOfABlowAddUp) {
    // The last share takes what the division leaves over, so 33, 33 and 34 make up 100. A count of
    // 0 gives the whole blow instead of dividing by zero.
    EXPECT_THAT(
        (Keys{PKUtils::splitBlood(3, 1, 100), PKUtils::splitBlood(3, 2, 100), PKUtils::splitBlood(3, 3, 100),
              PKUtils::splitBlood(1, 1, 100), PKUtils::splitBlood(0, 1, 100)}),
        ElementsAre(33, 33, 34, 100, 100));
}

TEST_F(Rules, AWholeBattleIsPlayedToAReport) {
    AutoFightReceiveInfo setup;
    for (const auto& [key, attack] : IntMap{{11, 400}, {21, 200}}) {
        auto& fighter = support::enlist(setup, key, kHero);
        fighter.setAtk(attack);
        fighter.setHit(100);
    }
    // At equal power the enemy strikes first: three blows each.
    const auto played = Reports::playBattle(setup);
    // The enemy's three blows take 600 from the hero, and the hero's third one brings 1200 against
    // the enemy's 1000. The 40 percent left earns two stars.
    EXPECT_EQ(played.healthLeft, (IntMap{{11, 400}, {21, 0}}));
    EXPECT_EQ(std::tuple(played.report->getIsVictory(), played.report->getStarNum(),
                         played.report->getFightRound()),
              std::tuple(true, 2, 6));

    // With no chance to hit, nobody falls; the battle ends at the limit of rounds and does not
    // count as won.
    for (const auto& fighter : setup.getHeroArr()) fighter->setHit(0);
    const auto endless = Reports::playBattle(setup).report;
    EXPECT_FALSE(endless->getIsVictory());
    EXPECT_EQ(endless->getFightRound(), Reports::kMostRounds);
}

TEST_F(Rules, FaultyLineUpsAndRoundsAreRefused) {
    using Entry = AutoFightHeroReceiveInfo;
    // Each fault spoils one field of a sound enemy: a key already taken or at odds with the place,
    // a hero without a table row, a place outside 1 to 6, a wrong team, or no health.
    const std::pair<void (Entry::*)(int), int> faults[] = {
        {&Entry::setHeroKey, 11}, {&Entry::setHeroKey, 22}, {&Entry::setHeroId, 8}, {&Entry::setPosition, 0},
        {&Entry::setPosition, 7}, {&Entry::setTeamId, 1},   {&Entry::setTeamId, 3}, {&Entry::setHp, 0},
    };
    AutoFightReceiveInfo setup;
    support::enlist(setup, 11, kHero);
    // A line-up with one side only cannot be played.
    EXPECT_FALSE(Reports::isPlayable(setup));
    Entry& foe = support::enlist(setup, 21, kHero);
    const Entry sound = foe;
    for (const auto& [set, value] : faults) {
        (foe.*set)(value);
        EXPECT_FALSE(Reports::isPlayable(setup)) << value;
        // Undoes the fault, so that the next one is judged alone.
        foe = sound;
    }
    EXPECT_TRUE(Reports::isPlayable(setup));

    // One round is enough to get a report with an attack whose keys can be spoilt.
    const auto report = Reports::playBattle(setup, 1).report;
    EXPECT_TRUE(Reports::isPlayable(*report));
    FightMsgReceiveInfo& round = *report->getFightRoundData().front();
    round.setAttackKey(12);
    EXPECT_FALSE(Reports::isPlayable(*report));
    // Key 11 is in the line-up, so the next refusal is due to the struck fighter 25, who is not.
    round.setAttackKey(11);
    round.getFightMsgArr().front()->setFightHeroKey(25);
    EXPECT_FALSE(Reports::isPlayable(*report));
}

}  // namespace
}  // namespace tarno
