/*
 * Stages battles over simulated time and checks their rules, their end state and the timing of
 * what they show. The `Battle` fixture listens to fights, rounds and the darkening of the screen:
 * it counts rounds begun, keeps those ended and passes each end on to the field so that the next
 * can follow. `stage` or `stageSoldiers` puts up a field, `run`, `playOut` or `playTimeline` moves
 * time, and `clearStage` takes the field away. Random battles depend on a seed, so a failing one
 * can be repeated.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "LoadingLists.h"
#include "activity/campaign/RaidScene.h"
#include "dialog/MoveToDisappear.h"
#include "engine/anim/Armature.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "fight/BattleAnimation.h"
#include "fight/BattlefieldAuto.h"
#include "fight/BattlefieldHand.h"
#include "fight/FightScene.h"
#include "fight/FighterWidgets.h"
#include "fight/PKConstant.h"
#include "fight/artifact/FB.h"
#include "fight/rules/PKUtils.h"
#include "fight/rules/Reports.h"
#include "fight/skill/FlowBg.h"
#include "res/FeatureRes.h"
#include "shader/ShaderSprites.h"
#include "tests/fight/Lineup.h"
#include "tests/fight/Timeline.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"
#include "util/MyLog.h"
#include "util/Tools.h"

namespace tarno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Rows of the sample tables.
enum : int {
    kSoldier = 110002,
    kBoss = 300000,
    kMirror = 511003,
    kTower = 511004,
    kBell = 511009,
    kFury = 1
};
// Three skills whose rounds run differently: kCombo goes to its foes one after the other,
// kThreeHits plays its animation on its foes at once, and kMarking plays a ward that ends as a
// mark on its caster.
enum : int { kCombo = 10401, kThreeHits = 10501, kMarking = 10801 };
constexpr int kArtifacts[] = {kMirror, kTower, kBell, 511016, 511019};

/// `TARNO_BATTLES=1000` makes the random tests thorough.
int battleCount() {
    // Unset gives 12. `atoi` turns a text that is no number into 0, and the seeded tests then play
    // nothing.
    const char* wanted = std::getenv("TARNO_BATTLES");
    return wanted ? std::atoi(wanted) : 12;
}

// Empties the caches of armatures, sheets, frame animations and textures, so that what is drawn
// next has to be read anew from the current search paths. Tests call it where a battle must not
// profit from art that an earlier one has loaded.
void forgetArt() {
    ArmatureCache::instance() = {};
    SheetCache::instance() = {};
    FrameAnimation::cache().clear();
    TextureCache::instance().clear();
}

/// Plays battles on the stage, and counts what the fighters and the battlefield report.
class Battle : public support::Stage, public OnFightListener, public OnRoundListener, public IblackScreen {
protected:
    // The tables have to be loaded before a fighter or a skill is looked up in them.
    Battle() {
        MyLog::shieldLogger();
        ConfigManager::getInstance()->load();
    }
    // The time scale belongs to the one scheduler that the tests share, and `randomSetup` sets it
    // to between 1 and 2.5.
    ~Battle() override { Scheduler::instance().setTimeScale(1); }

    template <class Field>
    Field* stage(Field* made) {
        // `field` owns what is on stage, and `hero` and `onField` look there, so a second call
        // puts the new field in the old one's place. The fixture becomes the round listener of
        // each fighter, which is why its `onRoundEnd` has to tell the field. The two counters
        // start at zero again, while `ended` is emptied by `clearStage`.
        field = made;
        field->bindToNode(&scene(), 0);
        field->setOnFightListener(this);
        for (const auto& fighter : field->getAllHeros()) fighter->setOnRoundListener(this);
        roundsBegun = fightEnds = 0;
        return made;
    }
    void clearStage() {
        // The exchange leaves `field` null at once, while the old value lives to the end of the
        // statement for the unbinding. The rounds are let go next, and a second of running lets
        // what lingers finish before `playSeeds` counts objects.
        std::exchange(field, nullptr)->unbindToNode();
        ended.clear();
        run(1);
    }
    // A key is the team's digit, 1 or 2, followed by the station: 21 is the enemy on station 1. It
    // must belong to a fighter of the current field.
    FightHero& hero(int key) const { return *field->getHeroForKey(key); }

    /// Sturdy soldiers on the given stations, which `dress` may change; no turn starts by itself.
    BattlefieldHand* stageSoldiers(const std::vector<int>& keys,
                                   const std::function<void(AutoFightHeroReceiveInfo&)>& dress = {}) {
        AutoFightReceiveInfo setup;
        for (const int key : keys) {
            // `dress` comes last, so it may overrule both the kind of fighter and the attack of
            // 100 set here.
            AutoFightHeroReceiveInfo& fighter = support::enlist(setup, key, kSoldier);
            fighter.setAtk(100);
            if (dress) dress(fighter);
        }
        return stage(BattlefieldHand::create(this, setup));
    }
    /// The first node of a kind on the field that passes a test, or null.
    template <class Kind>
    Kind* onField(const std::function<bool(const Kind&)>& passes = {}) const {
        // Looks at the field's own children and no deeper. A class derived from `Kind` passes as
        // well, so tests that mean exactly a Node or a Sprite compare `typeid` too.
        for (const auto& child : field->getChildren()) {
            auto* node = dynamic_cast<Kind*>(child.get());
            if (node && (!passes || passes(*node))) return node;
        }
        return nullptr;
    }
    /// Whether an animation plays a movement on the field at a point.
    bool playsAt(const std::string& movement, Vec2 point) const {
        return onField<BattleAnimation>([&](const BattleAnimation& animation) {
            return animation.getMovementName() == movement && isAt(animation, point);
        });
    }
    // Positions come out of float arithmetic over many frames, hence a twentieth of a point of
    // slack.
    static bool isAt(const Node& node, Vec2 point) { return (node.getPosition() - point).length() < 0.05f; }
    /// A round in which 11, or another, takes 100 health from 21, or from each of others.
    FightInfo* blow(int skillId, int attacker = 11, const std::vector<int>& targets = {21}) const {
        // The messages are made from the fighters themselves, so the targets have to be on the
        // field before this is called.
        RefVector<FightMsg> hits;
        for (const int target : targets) {
            auto* hit = HitInfo::create();
            hit->setBlood(100);
            hits.push_back(PKUtils::makeMessage(hero(target), FightMsg::kHit, hit));
        }
        auto* round = FightInfo::create();
        round->setAttackHeroKey(attacker);
        round->setAttack(skillId, false, hits);
        return round;
    }

    // Gives 0 up to `limit` - 1, for a limit above zero, from the `dice` that `randomSetup` seeds.
    // The order of these calls is part of a seed's battle: one draw more or less changes what
    // follows.
    int below(int limit) { return static_cast<int>(dice() % limit); }
    /// From 1/240 s to 1/4 s, the short ones as often as the long.
    float randomStep() { return 0.25f / std::pow(60.f, below(9) / 8.f); }
    // Seeds both the fixture's `dice` and the engine's `rng`, so that the same seed gives the same
    // battle again. `playSeeds` relies on this when it plays a seed twice.
    RefPtr<AutoFightReceiveInfo> randomSetup(int seed, bool againstBoss = false) {
        dice.seed(seed);
        rng::seed(seed);
        Scheduler::instance().setTimeScale(1 + 0.5f * below(4));
        const auto kinds = ConfigManager::getInstance()->getAllHerosDictionary().values();
        auto setup = makeRef<AutoFightReceiveInfo>();
        setup->setAttackerZhanLi(below(2));
        for (const int team : {Team::Player, Team::Enemy}) {
            const bool isBoss = againstBoss && team == Team::Enemy;
            // One station is filled for certain, so neither team is empty; each of the others is
            // filled two times in three. A boss stands alone: with `sure` at 4, the enemy has just
            // the boss on station 4.
            const int sure = 1 + below(kStationCount);
            for (int station = 1; station <= kStationCount; ++station) {
                if (station != sure && (isBoss || below(3) == 0)) continue;
                const HeroInfoConfig* kind =
                    isBoss ? ConfigUtils::getHeroInfoConfigById(kBoss) : kinds[below(kinds.size())].get();
                arm(support::enlist(*setup, fighterKey(team, station), kind->getId()), *kind);
            }
        }
        return setup;
    }
    void arm(AutoFightHeroReceiveInfo& fighter, const HeroInfoConfig& kind) {
        fighter.setSkillId(kind.getSkillId());
        fighter.setAtk(100 + below(300));
        fighter.setCrt(50);
        fighter.setHit(100);
        fighter.setEva(300);
        fighter.setPry(20000);
        // Half of the fighters go without an artifact. Of the rest, one in five gets the
        // artifact's skill with an id of 0, so it has no artifact to show and its blow takes
        // effect without a flight.
        if (below(2)) return;
        fighter.setFbMapSkillId(kArtifacts[below(std::size(kArtifacts))]);
        fighter.setFbId(below(5) ? fighter.getFbMapSkillId() : 0);
        fighter.setFbTriggerProbability(25);
    }

    /// Runs to the end, calling `eachFrame` meanwhile, and checks that all has come to rest.
    void playOut(const std::function<void()>& eachFrame) {
        field->startBattle();
        // In half of the battles every frame has the same length, in the others each draws its
        // own, from very short to a quarter of a second. Giving `run` the step as the length too
        // plays exactly one frame.
        const float steady = below(2) ? randomStep() : 0;
        for (float time = 0; fightEnds == 0;) {
            // A battle that does not end fails after an hour of stage time instead of looping on.
            ASSERT_LT(time, 3600) << "the battle hangs";
            const float step = steady > 0 ? steady : randomStep();
            run(step, step);
            time += step;
            eachFrame();
        }
        // Twenty seconds for runs home, numbers and falls to finish. A fighter's report may pause
        // the field at random, so it is resumed before each frame.
        for (int frame = 0; frame < 200; ++frame) {
            field->resumeBattle();
            run(0.1f, 0.1f);
        }
        EXPECT_EQ(fightEnds, 1);
        // Together with the check for doubles in `onRoundEnd`, equal counts mean that each round
        // begun has ended once.
        EXPECT_EQ(static_cast<int>(ended.size()), roundsBegun);
        EXPECT_FALSE(dark);
        size_t standing = 0;
        for (const auto& fighter : field->getAllHeros()) {
            if (fighter->isDeath()) continue;
            // In the end the field may hold the standing fighters and nothing else: with three
            // alive it must have three children.
            ++standing;
            EXPECT_LT((fighter->getPosition() - fighter->getHome()).length(), 0.5f);
            EXPECT_EQ(fighter->getTempBlood(), fighter->getBlood());
            EXPECT_EQ(fighter->getOnStateListener(), nullptr);
        }
        EXPECT_EQ(field->getChildren().size(), standing)
            << "an effect or a fallen fighter is left on the field";
    }

    void fightByHand(int seed) {
        BattlefieldHand* hand = stage(BattlefieldHand::create(this, *randomSetup(seed)));
        playOut([&] {
            // The tutorial freezes the field from within the fighters' reports.
            if (below(4) == 0) hand->resumeBattle();
            const auto team = hand->getAllHeroByTeam(Team::Player);
            FightHero* caster = team[below(team.size())];
            // A cast needs a living caster with at least 3 rage and no skill being released, and
            // even then it is tried in one frame out of eight, so that casts fall at varied
            // moments of a turn.
            if (hand->isInReleaseSkill() || caster->isDeath() || caster->getLuQiZhi() < 3 || below(8)) return;
            // Casts by hand are not reported through `onRoundStart`, so the result, true if a
            // round has begun, is added here to keep the count equal to the rounds that end.
            roundsBegun += hand->triggerSkill(caster, caster->getSkillId());
        });
        const bool won = hand->getServerVerifyInfo()->getIsVictory();
        // The beaten side has no health left, and stars go with a victory alone.
        EXPECT_EQ(hand->getTeamBloodPercent(won ? Team::Enemy : Team::Player), 0);
        EXPECT_EQ(hand->getServerVerifyInfo()->getFightPingStar() > 0, won);
    }

    void replay(int seed) {
        // Seeds 3, 7, 11 and so on are fights against the boss.
        const bool againstBoss = seed % 4 == 3;
        const auto played = Reports::playBattle(*randomSetup(seed, againstBoss));
        ASSERT_TRUE(Reports::isPlayable(*played.report));
        stage(BattlefieldAuto::create(this, *played.report, againstBoss));
        playOut([&] {
            if (below(4) == 0) field->resumeBattle();
        });
        // The report was computed before anything was staged. Showing it, with whatever frames and
        // pauses chance brings, has to go through the same number of rounds and arrive at the same
        // health for each fighter.
        EXPECT_EQ(roundsBegun, played.report->getFightRound());
        for (const auto& [key, health] : played.healthLeft) EXPECT_EQ(hero(key).getBlood(), health) << key;
    }

    // Plays each seed twice. The first time fills caches, so objects that live on from it are no
    // leak; the second has to leave as many as it found. The loop stops at the first failure, and
    // the trace names the seed.
    void playSeeds(void (Battle::*play)(int), int count) {
        pausesAtRandom = true;
        for (int seed = 0; seed < count && !HasFailure(); ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            (this->*play)(seed);
            clearStage();
            // The first time has filled the caches.
            const int objects = Ref::liveCount();
            (this->*play)(seed);
            clearStage();
            EXPECT_EQ(Ref::liveCount(), objects);
        }
    }
    void fightSeedsByHand(int count) { playSeeds(&Battle::fightByHand, count); }
    void replaySeeds(int count) { playSeeds(&Battle::replay, count); }

    // Pauses in one report out of ten and from within the fighter's own call, when the field is in
    // the middle of a round. The callbacks given to `playOut` resume it, at random too.
    void onFightHeroChange(FightHero*) override {
        if (pausesAtRandom && below(10) == 0) field->pauseBattle();
    }
    void onRoundStart(int index, int last) override {
        ++roundsBegun;
        startedRounds.emplace_back(index, last);
    }
    // Ends are counted by the overload that gets the round itself.
    void onRoundEnd(int, int) override {}
    void onFightEnd() override { ++fightEnds; }
    void onRoundEnd(FightInfo* round) override {
        // Rounds are compared by address. That holds because `ended` keeps them alive, so a new
        // round cannot get the address of an old one.
        EXPECT_EQ(std::count(ended.begin(), ended.end(), round), 0) << "a round has ended twice";
        ended.emplace_back(round);
        // The fighters report to the fixture, so without this call the field would not learn that
        // the round is over, and the battle would stand still.
        field->onRoundEnd(round);
    }
    void makeScreenDarken() override { dark = true; }
    void makeScreenResumeLight() override { dark = false; }

    support::CapturedLog log;
    std::mt19937 dice;
    RefPtr<Battlefield> field;
    RefVector<FightInfo> ended;
    int roundsBegun = 0;
    std::vector<std::pair<int, int>> startedRounds;
    int fightEnds = 0;
    bool dark = false;
    // Set by `playSeeds`. The tests that measure time leave it off, since a chance pause would
    // shift their moments.
    bool pausesAtRandom = false;
};

TEST_F(Battle, RandomBattlesByHandEndEachRoundOnceAndLeaveNothingBehind) {
    fightSeedsByHand(battleCount());
    EXPECT_THAT(log.faults, IsEmpty());
}

TEST_F(Battle, ReplaysEndWithTheComputedHealthAtEverySpeed) {
    replaySeeds(battleCount());
    EXPECT_THAT(log.faults, IsEmpty());
}

/// Who acted, with what, on whom, and what came of it.
std::vector<std::string> describe(const RefVector<FightInfo>& rounds) {
    std::vector<std::string> lines;
    for (const auto& round : rounds) {
        // A round in which 11 takes 100 health from 21 with skill 10501 reads "11 10501 0 > 21 hit
        // 100 000". The three digits after the health are the flags of the hit, printed as 0 or 1,
        // so a change in any of them shows up as a different text.
        std::string line =
            fmt::format("{} {} {}{}", round->getAttackHeroKey(), round->getSkillId(), round->getBloodOffset(),
                        round->getIsUserOperaSkill() ? " by hand" : "");
        for (const auto& message : round->getFightMsgArr()) {
            line += fmt::format(" > {}", message->getFightHeroKey());
            if (const HitInfo* hit = message->hit())
                line += fmt::format(" hit {} {:d}{:d}{:d}", hit->getBlood(), hit->getIsMiss(),
                                    hit->getIsCurt(), hit->getIsPry());
            if (const AddBloodInfo* heal = message->heal()) line += fmt::format(" heal {}", heal->getBlood());
        }
        lines.push_back(line);
    }
    return lines;
}

TEST_F(Battle, ABattleByHandGivesTheSameRoundsWhateverElseDraws) {
    const RefPtr<AutoFightReceiveInfo> setup = randomSetup(5);
    std::vector<std::string> first;
    for (const int others : {0, 1, 4}) {
        SCOPED_TRACE(fmt::format("{} draws of others a frame", others));
        // Each pass starts from the same seed. If the battle shared its chances with the draws of
        // others, the second and third pass would take another course than the first, which has no
        // such draws.
        rng::seed(11);
        // The map's clouds and sparks before the battle.
        for (int draw = 0; draw < 25 * others; ++draw) Tools::randomLook(0, 100);
        BattlefieldHand* hand = stage(BattlefieldHand::create(this, *setup));
        hand->startBattle();
        for (float time = 0; fightEnds == 0 && time < 3600; time += kFrame) {
            run(kFrame);
            // Other screens' chances while it runs.
            for (int draw = 0; draw < others; ++draw) Tools::random(0, 100);
            for (const auto& hero : hand->getAllHeroByTeam(Team::Player)) {
                const bool isFull =
                    hero->getTotalLuQiZhi() > 0 && hero->getLuQiZhi() >= hero->getTotalLuQiZhi();
                // Casts as soon as rage is full. This rule has no chance in it, so the casts fall
                // alike in each pass.
                if (isFull && !hero->isDeath() && !hand->isInReleaseSkill())
                    hand->triggerSkill(hero, hero->getSkillId());
            }
        }
        ASSERT_EQ(fightEnds, 1);
        const std::vector<std::string> rounds = describe(ended);
        // The first pass sets the standard. It has to contain a cast by hand, or the comparison
        // would not cover one.
        if (first.empty()) {
            first = rounds;
            EXPECT_THAT(first, testing::Contains(testing::HasSubstr("by hand")));
        }
        EXPECT_EQ(rounds, first);
        clearStage();
    }
}

TEST_F(Battle, NeitherKindNeedsAnyArt) {
    const support::ScratchFolder nothing;
    // An empty folder becomes the whole search path and the caches are emptied, so nothing read
    // earlier can hide that the art is not there. The fault that names PkComAnim shows that it was
    // really looked for.
    files::setSearchPaths({nothing.path()});
    forgetArt();
    fightSeedsByHand(battleCount() / 2);
    replaySeeds(battleCount() / 2);
    EXPECT_THAT(log.faults, testing::Contains(testing::HasSubstr("PkComAnim")));
    // What was cached while there was no art must not reach other tests.
    forgetArt();
}

TEST_F(Battle, ABattleDrawsNoPictureThatItsLoadingListLacks) {
    for (int seed = 0; seed < battleCount() && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Pictures left from the seed before would hide a gap in this one's list.
        forgetArt();
        const auto played = Reports::playBattle(*randomSetup(seed));
        // The common pictures stay loaded from start-up on.
        for (const auto& file : CommonRes::getForeverLoadResArray()) file->loadResSyn();
        for (const auto& file : LoadingLists::forFight(*played.report)) file->loadResSyn();
        // Counted before the field is made, so a picture loaded by the staging is noticed as well
        // as one loaded during the fight.
        const size_t loaded = TextureCache::instance().size();
        stage(BattlefieldAuto::create(this, *played.report, false));
        playOut([] {});
        clearStage();
        EXPECT_EQ(TextureCache::instance().size(), loaded);
    }
    forgetArt();
}

TEST_F(Battle, ARoundEndsOnceWheneverItsAttackerOrItsTargetFalls) {
    for (const int skillId : {kCombo, kThreeHits, kMarking}) {
        for (const int victim : {11, 12, 21}) {
            // Fifteen moments from 0.1 to 2.9 seconds, spread over the banner and what follows it.
            // The one who falls is the attacker, its comrade or the first of its foes.
            for (float fall = 0.1f; fall < 3; fall += 0.2f) {
                SCOPED_TRACE(testing::Message() << skillId << ": " << victim << " falls at " << fall);
                stageSoldiers({11, 12, 21, 22})->triggerSkill(&hero(11), skillId);
                run(fall);
                // The soldiers have 1000 health, so this fells the victim whatever the skill has
                // taken from it before.
                hero(victim).bloodChange(-1000);
                run(6, 0.05f);
                EXPECT_EQ(ended.size(), 1u);
                EXPECT_EQ(hero(22).getTempBlood(), hero(22).getBlood());
                // Four fighters less the fallen one; no effect of the interrupted round may stay
                // behind.
                EXPECT_EQ(field->getChildren().size(), 3u);
                clearStage();
            }
        }
    }
}

TEST_F(Battle, ARoundEndsWhenItsAnimationsAreTakenAway) {
    for (const int skillId : {kCombo, kThreeHits, kMarking}) {
        stageSoldiers({11, 21})->triggerSkill(&hero(11), skillId);
        for (int frame = 0; frame < 600; ++frame) {
            run(kFrame);
            // Walks a copy of the list, because a removal changes the field's own. With the
            // armatures gone in each frame, the round cannot wait for an animation to play to its
            // end and has to finish all the same.
            for (const auto& child : RefVector<Node>(field->getChildren())) {
                if (dynamic_cast<Armature*>(child.get())) child->removeFromParent();
            }
        }
        EXPECT_EQ(ended.size(), 1u) << skillId;
        clearStage();
    }
}

TEST_F(Battle, BlowsGiveRageByTheirKind) {
    // A normal blow or an artifact's brings its attacker 3 rage, a miss or a skill none. Health
    // falls from 1000 to 900 unless the blow misses, and even a skill that the tables do not know
    // takes its health and ends its round.
    const struct {
        int skillId;
        bool miss;
        float attackerRage;
        int healthLeft;
    } cases[] = {{PKUtils::normalAttackId(), false, 3, 900},
                 {PKUtils::normalAttackId(), true, 0, 1000},
                 {kThreeHits, false, 0, 900},
                 {kTower, false, 3, 900},
                 {/* no such skill */ 5, false, 0, 900}};
    for (const auto& each : cases) {
        stageSoldiers({11, 21});
        FightInfo* round = blow(each.skillId);
        round->getFirstFightMsg()->hit()->setIsMiss(each.miss);
        hero(11).sendFight(round);
        run(4);
        EXPECT_EQ(std::tuple(hero(11).getLuQiZhi(), hero(21).getLuQiZhi(), hero(21).getBlood(), ended.size()),
                  std::tuple(each.attackerRage, 0, each.healthLeft, 1))
            << each.skillId;
        clearStage();
    }
    // Here 21 casts, and it is the struck fighter's rage that is read.
    stageSoldiers({11, 21})->triggerSkill(&hero(21), kThreeHits);
    run(4);
    EXPECT_FLOAT_EQ(hero(11).getLuQiZhi(), 1) << "three blows of a third each";
}

TEST_F(Battle, AMarkIsNotDoubledAndGoesWithItsBuffer) {
    BattlefieldHand* hand = stageSoldiers({11, 21});
    for (int cast = 0; cast < 2; ++cast) {
        hand->triggerSkill(&hero(11), kMarking);
        run(4);
    }
    // A reference to the live list, so the last check sees the mark go. Two casts have to leave
    // one mark, since the second finds the first in place.
    const RefVector<Node>& marks = hero(11).getSpecialSkillNode()->getChildren();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_LT((marks.front()->getPosition() - Vec2{-38, 105}).length(), 0.1f);
    EXPECT_EQ(hero(11).getSpecialSkillPos(kFury), Vec2(-2, 105));

    hero(11).onSkillAddBuffer(nullptr, PKUtils::makeBufferInfo({kFury}));
    EXPECT_THAT(hero(11).getShownBuffers(), ElementsAre(kFury)) << "it has the mark's type";
    EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Battle, APausedFieldHoldsItsBannerAndATurnWaitsForACastByHand) {
    BattlefieldHand* hand = stageSoldiers({11, 21});
    hand->startBattle();
    EXPECT_FALSE(hand->isInReleaseSkill());
    hand->triggerSkill(&hero(11), kThreeHits);
    // The banner lasts one and a third seconds, so at 1.2 it is still up and the blow is yet to
    // come. Ten seconds of pause must not carry it any further.
    run(1.2f);
    hand->pauseBattle();
    run(10);
    EXPECT_EQ(hero(21).getBlood(), 1000);
    hand->resumeBattle();
    while (hand->getIsUserHandSkill()) run(kFrame);
    EXPECT_LT(hero(21).getBlood(), 1000);
    // The next turn waits for the cast and comes about half a second after its end: one round has
    // begun at 0.4 seconds, two at 0.6.
    run(0.4f);
    EXPECT_EQ(roundsBegun, 1);
    run(0.2f);
    EXPECT_EQ(roundsBegun, 2);
}

TEST_F(Battle, AHealNeverOvertakesABlowOfTheRoundBefore) {
    stageSoldiers({11, 21});
    auto* heal = AddBloodInfo::create();
    heal->setBlood(60);
    // `blow` supplies the round, and the second `setAttack` puts the heal in place of its hit.
    FightInfo* healing = blow(kTower);
    healing->setAttack(kTower, false, {PKUtils::makeMessage(hero(21), FightMsg::kHeal, heal)});
    // Without the artifact's node, both rounds take effect the moment they start.
    const RefVector<FightInfo> rounds{blow(kTower), healing};
    // The fighters come from the field that `stageSoldiers` made. They have to be in the table
    // before `stage` replaces that field, since `hero` looks them up there.
    FighterTable fighters;
    for (const int key : {11, 21}) fighters.set(key, &hero(key));
    stage(BattlefieldAuto::create(this, fighters, rounds))->startBattle();
    // A resume after a pause starts the next round without the usual wait, so the heal follows
    // right behind the blow. 1000 less 100 plus 60 is 960; a heal that came first and found
    // nothing to restore would leave 900.
    field->pauseBattle();
    field->resumeBattle();
    run(1);
    EXPECT_EQ(hero(21).getBlood(), 960);
}

TEST_F(Battle, EachFighterStandsOnItsStationsPointAndRowsLowerDownAreDrawnInFront) {
    // The sides mirror each other on a stage 960 wide: 295 and 665 add up to 960. The rows at 306,
    // 219 and 133 have fighters at z 1 or 2, 5 or 6, and 9 or 10, and effects at 4, 8 and 12,
    // above their own row and below the next one in front.
    const struct {
        int station;
        Vec2 left, right;
        int heroZ, effectZ;
    } stations[] = {
        {1, {295, 219}, {665, 219}, 6, 8},   {2, {349, 306}, {611, 306}, 2, 4},
        {3, {239, 133}, {721, 133}, 10, 12}, {4, {170, 219}, {790, 219}, 5, 8},
        {5, {206, 306}, {754, 306}, 1, 4},   {6, {105, 133}, {855, 133}, 9, 12},
    };
    stageSoldiers({11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26});
    for (const auto& each : stations) {
        for (const int team : {Team::Player, Team::Enemy}) {
            const FightHero& fighter = hero(fighterKey(team, each.station));
            SCOPED_TRACE(fighter.getHeroKey());
            EXPECT_EQ(fighter.getPosition(), team == Team::Player ? each.left : each.right);
            EXPECT_EQ(fighter.getHome(), fighter.getPosition());
            EXPECT_EQ(std::pair(fighter.getFightHeroNode()->getZOrder(), fighter.getSkillZIndex()),
                      std::pair(each.heroZ, each.effectZ));
        }
    }
}

TEST_F(Battle, ABleedingShakesForASixthOfASecondItsNumberLastsHalfOneAndTheFallenGoAfterOneAndAHalf) {
    Scheduler::instance().setTimeScale(1);
    stageSoldiers({11, 21});
    FightInfo* bleeding = FightInfo::create();
    bleeding->setAttackHeroKey(21);
    bleeding->setBloodOffset(-80);
    // A round without a skill, just a loss: health falls at once to 920, while the end of the
    // round waits for the shake. The runs below add up to 0.15, 0.19, 0.45 and 0.55 seconds, on
    // either side of a sixth and of a half.
    hero(21).sendFight(bleeding);
    EXPECT_EQ(hero(21).getBlood(), 920);
    EXPECT_EQ(field->getChildren().size(), 3u) << "the two fighters and the number";
    run(0.15f);
    EXPECT_TRUE(ended.empty()) << "while it shakes";
    run(0.04f);
    EXPECT_EQ(ended.size(), 1u);
    run(0.26f);
    EXPECT_EQ(field->getChildren().size(), 3u);
    run(0.1f);
    EXPECT_EQ(field->getChildren().size(), 2u) << "the number has gone";

    hero(11).bloodChange(-1000);
    // The fallen fighter's node leaves the field between 1.4 and 1.47 seconds. The fighter itself
    // can still be found by its key afterwards.
    run(1.4f);
    EXPECT_EQ(hero(11).getFightHeroNode()->getParent(), field.get());
    run(0.07f);
    EXPECT_EQ(hero(11).getFightHeroNode()->getParent(), nullptr);
}

TEST_F(Battle, AHealthBarShowsTheWholePercentLeftAndItsBackBarFollowsInAFifthOfASecond) {
    Scheduler::instance().setTimeScale(1);
    stageSoldiers({11, 21});
    // The back bar, and then the front one.
    std::vector<ProgressTimer*> bars;
    for (const auto& child : hero(11).getFightHeroNode()->getChildren()) {
        if (!dynamic_cast<FightBlood*>(child.get())) continue;
        for (const auto& part : child->getChildren()) {
            if (auto* bar = dynamic_cast<ProgressTimer*>(part.get())) bars.push_back(bar);
        }
    }
    ASSERT_EQ(bars.size(), 2u);
    const auto [back, front] = std::pair(bars[0], bars[1]);
    float before = 100;
    // Percentages are rounded down: 989 of 1000 shows 98, and 9 shows an empty bar although the
    // fighter is alive. The last step is a heal, so the back bar has to follow upwards as well.
    for (const auto& [health, percent] :
         std::vector<std::pair<int, float>>{{999, 99}, {990, 99}, {989, 98}, {10, 1}, {9, 0}, {1000, 100}}) {
        SCOPED_TRACE(std::to_string(health) + " health");
        // Takes a change and not a level: from 999 to 990 it is -9.
        hero(11).bloodChange(health - hero(11).getBlood());
        EXPECT_EQ(front->getPercentage(), percent);
        // The front bar also slides left by the share that is lost, at 98 percent by two
        // hundredths of its width.
        EXPECT_FLOAT_EQ(front->getPositionX(), -front->getSize().width * (100 - percent) / 100);
        run(0.1f);
        // From 999 to 990 the percentage stays 99, and the back bar has nowhere to go.
        if (percent != before) {
            EXPECT_GT(std::abs(back->getPercentage() - before), 0) << "on its way";
            EXPECT_GT(std::abs(back->getPercentage() - percent), 0) << "on its way";
        }
        run(0.11f);
        EXPECT_EQ(back->getPercentage(), percent);
        before = percent;
    }
}

TEST_F(Battle, AReplayWaitsHalfASecondOnlyAfterARoundThatShowedSomething) {
    Scheduler::instance().setTimeScale(1);
    stageSoldiers({11, 21});
    const auto idle = [] {
        auto* round = FightInfo::create();
        round->setAttackHeroKey(21);
        return round;
    };
    // An artifact's blow without the artifact's node ends the moment it starts.
    const RefVector<FightInfo> rounds{idle(), blow(kTower), idle(), blow(kTower)};
    FighterTable fighters;
    for (const int key : {11, 21}) fighters.set(key, &hero(key));
    stage(BattlefieldAuto::create(this, fighters, rounds))->startBattle();
    // The first round starts within `startBattle`, at time 0. The loop notes at most one start a
    // frame, so two rounds begun together are noted one frame apart, which the tolerance of a
    // frame and a half allows.
    std::vector<float> starts{0};
    // A moment in seconds; within this test the name hides the fixture's list of rounds.
    float ended = -1;
    for (float time = kFrame; time < 3 && ended < 0; time += kFrame) {
        run(kFrame);
        if (static_cast<size_t>(roundsBegun) > starts.size()) starts.push_back(time);
        if (fightEnds > 0) ended = time;
    }
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_THAT(startedRounds,
                ElementsAre(std::pair(0, 3), std::pair(1, 3), std::pair(2, 3), std::pair(3, 3)));
    const float tolerance = 1.5f * kFrame;
    EXPECT_NEAR(starts[1] - starts[0], 0, tolerance) << "a round with nothing to show is passed at once";
    EXPECT_NEAR(starts[2] - starts[1], 0.5f, tolerance);
    EXPECT_NEAR(starts[3] - starts[2], 0, tolerance);
    EXPECT_NEAR(ended - starts[3], 0.5f, tolerance);
    EXPECT_TRUE(field->isFinish());
}

TEST_F(Battle, APausedReplayWaitsAfterItsRoundAndAResumeOnlyFromThePauseGoesOn) {
    Scheduler::instance().setTimeScale(1);
    stageSoldiers({11, 21});
    const RefVector<FightInfo> rounds{blow(kTower), blow(kTower), blow(kTower)};
    FighterTable fighters;
    for (const int key : {11, 21}) fighters.set(key, &hero(key));
    stage(BattlefieldAuto::create(this, fighters, rounds))->startBattle();
    EXPECT_EQ(roundsBegun, 1);
    // The first blow has ended at once and the wait of half a second is running. This resume
    // follows no pause, so it must not cut the wait short.
    field->resumeBattle();
    run(0.2f);
    EXPECT_EQ(roundsBegun, 1) << "a resume while it runs changes nothing";
    // The pause falls into the same wait, 0.2 seconds after its start, and the next round has to
    // stay away however long it lasts.
    field->pauseBattle();
    run(3);
    EXPECT_EQ(roundsBegun, 1) << "paused after its round had ended";
    field->resumeBattle();
    EXPECT_EQ(roundsBegun, 2) << "the next round at once";
    // Long enough for the half second after the second round, so the third and last one begins.
    run(0.6f);
    EXPECT_EQ(roundsBegun, 3);
    EXPECT_TRUE(field->isFinish());
    field->pauseBattle();
    field->resumeBattle();
    run(1);
    EXPECT_EQ(std::tuple(roundsBegun, fightEnds), std::tuple(3, 1)) << "an ended replay stays ended";
}

TEST_F(Battle, AnEmptyReportEndsAfterHalfASecond) {
    stage(BattlefieldAuto::create(this, *Reports::playBattle(*randomSetup(1), 0).report))->startBattle();
    // Set after `randomSetup`, which has just chosen a scale of its own; at another pace the 0.4
    // and 0.6 seconds would not lie on either side of the wait.
    Scheduler::instance().setTimeScale(1);
    run(0.4f);
    EXPECT_EQ(fightEnds, 0);
    run(0.2f);
    EXPECT_EQ(fightEnds, 1);
}

TEST_F(Battle, AFightThatCannotBePlayedLeadsBackToItsMap) {
    constexpr int kMission = 11;
    // A set-up with nobody on the other side, and a report that names a fighter twice.
    const auto lonely = makeRef<AutoFightReceiveInfo>();
    support::enlist(*lonely, 11, kSoldier);
    const auto twice = makeRef<FightReceiveInfo>();
    // `enlist` adds to a set-up, so each fighter gets a passing one of its own, from which the
    // part common to both kinds of record is copied. The key 21 comes twice on purpose, which
    // makes the report unplayable.
    for (const int key : {11, 21, 21}) {
        AutoFightReceiveInfo setup;
        const auto entry = twice->getHeroArr().emplace_back(makeRef<FightHeroReceiveInfo>());
        static_cast<FighterInfo&>(*entry) = support::enlist(setup, key, kSoldier);
        entry->setMaxHp(1000);
    }
    const std::function<Scene*()> fights[] = {
        [&] { return FightScene::scene(FightKind::Campaign, kMission, lonely, nullptr); },
        [&] { return FightScene::scene(FightKind::Campaign, kMission, twice, nullptr); }};
    for (const auto& fight : fights) {
        director().replaceScene(fight());
        // Half a second is enough for the notice to appear, and three more for the map to take
        // over.
        run(0.5f);
        const auto& shown = scene().getChildren();
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [](const auto& node) { return dynamic_cast<MoveToDisappear*>(node.get()); }));
        run(3);
        EXPECT_TRUE(dynamic_cast<RaidScene*>(TopLayer::sCurrTopLayer));
    }
}

using support::playTimeline;
using support::Shown;
using support::Span;

// The state is the same for a blow that lands and for a dodge, so this holds for a missed fighter
// too.
bool reels(const FightHero& hero) {
    return hero.getState() == HeroState::BeingHit;
}

TEST_F(Battle, AMissedFighterDodgesUnderItsImageAndAStruckOneShakesRedThenBright) {
    stageSoldiers({11, 21});
    const Vec2 struck = hero(11).getHome(), missed = hero(21).getHome();
    auto* miss = HitInfo::create();
    miss->setIsMiss(true);
    auto* hit = HitInfo::create();
    hit->setBlood(100);
    // Both reactions are set off directly, without a round, and start together, so one timeline
    // can measure the two.
    hero(21).onSkillHit(nullptr, miss);
    hero(11).onSkillHit(nullptr, hit);
    // Looked up anew on each use, because the image comes and goes; null counts as not shown.
    const auto missImage = [&] {
        return onField<BrightnessSprite>([&](const BrightnessSprite& image) {
            return isAt(image, missed + Vec2{-40, 90});
        });
    };
    const BrightnessSprite& body = *hero(11).getHeroSprite();
    // Each line gives a name, the moments at which its condition should begin and cease to hold,
    // and the condition. `Span::kRead` leaves a moment open, `kLasts` means to the end of the run,
    // and `kNever` not at all. Later tests keep the returned spans and compare the open moments
    // with each other.
    playTimeline(
        {
            {"the miss image over 21", 0, 0.4667f, [&] { return missImage(); }},
            {"the miss image at full size", 0.0667f, 0.4667f,
             [&] { return missImage() && std::abs(missImage()->getScaleX() - 1) < 0.001f; }},
            {"the miss image lit", 0.0667f, 0.1333f,
             [&] { return missImage() && missImage()->getParameter() > 0; }},
            {"the miss image fading", 0.3333f, 0.4667f,
             [&] { return missImage() && missImage()->getOpacity() < 255; }},
            {"21 aside", 0, 0.4333f, [&] { return hero(21).getPosition().x > missed.x + 0.05f; }},
            {"21 a hundred aside", 0.1667f, 0.3f,
             [&] {
                 return isAt(*hero(21).getFightHeroNode(), missed + Vec2{100, 0});
             }},
            {"21 dodging", 0, 0.4333f, [&] { return reels(hero(21)); }},
            {"11 thrown back", 0, 0.0333f,
             [&] {
                 return isAt(*hero(11).getFightHeroNode(), struck - Vec2{30, 0});
             }},
            {"11 red", 0, 0.0333f, [&] { return body.getColor() == colors::kRed; }},
            {"11 bright", 0.0333f, 0.1f, [&] { return body.getParameter() == 0.5f; }},
            {"11 forward of its place", 0.1f, 0.1667f,
             [&] { return hero(11).getPosition().x > struck.x + 0.05f; }},
            {"11 reeling", 0, 0.1667f, [&] { return reels(hero(11)); }},
            {"the blow's animation before 11, facing it", 0, Span::kRead,
             [&] {
                 return onField<BattleAnimation>([&](const BattleAnimation& blow) {
                     return blow.getMovementName() == "hitAnim" && isAt(blow, struck + Vec2{30, 60}) &&
                            blow.getScaleX() == -1;
                 });
             }},
        },
        1);
}

TEST_F(Battle, APreludeZoomsItsCasterAndItsBannerPassesInOneAndAThirdSeconds) {
    for (const int caster : {11, 21}) {
        SCOPED_TRACE(caster);
        stageSoldiers({11, 21})->triggerSkill(&hero(caster), kCombo);
        const Node& body = *hero(caster).getFightHeroNode();
        // The banner is mirrored for a caster on the right, so the expected signs are multiplied
        // by this. The name inside it has to be turned back: its own sign times `facing` must be
        // positive for it to read from left to right.
        const float facing = caster == 11 ? 1 : -1;
        // The ink band, the caster's picture and the skill's name are blurred; the name's echo comes last.
        const auto part = [&](size_t which) -> const Node* {
            // 0 to 2 pick among the blurred children in their order, and 3 is the last child of
            // all. The result is null while there is no banner or it lacks that part, and the
            // conditions below treat that as not shown.
            const FlowBgNode* banner = onField<FlowBgNode>();
            if (!banner || banner->getChildren().empty()) return nullptr;
            if (which == 3) return banner->getChildren().back();
            std::vector<const Node*> blurred;
            for (const auto& child : banner->getChildren()) {
                if (dynamic_cast<const SpriteBlur*>(child.get())) blurred.push_back(child.get());
            }
            return which < blurred.size() ? blurred[which] : nullptr;
        };
        const auto shows = [&](size_t which) {
            const Node* shown = part(which);
            return shown && shown->isVisible() && shown->getOpacity() > 0;
        };
        const auto atMark = [&] {
            const Node* picture = part(1);
            if (!picture) return false;
            // It drifts by a tenth of its width from its mark.
            const float drift = static_cast<float>(static_cast<int>(picture->getSize().width) / -10);
            const Vec2 at = picture->getPosition();
            // The drift goes to the left and is cut to whole points. A picture 345 wide, say,
            // gives -34, so x may lie anywhere from -162 to -128, with 0.05 to spare at both ends.
            return at.y == 65 && at.x <= -128 + 0.05f && at.x >= -128 + drift - 0.05f;
        };
        std::vector<Shown> lines{
            {"the caster larger", 0, 1.0667f, [&] { return body.getScaleX() > 1.0001f; }},
            {"the caster grown by half", 0.1667f, 0.9f,
             [&] { return std::abs(body.getScaleX() - 1.5f) < 0.001f; }},
            {"the field dark", 0, 1.0667f, [&] { return dark; }},
            {"the banner on the field", 0, 1.3333f, [&] { return onField<FlowBgNode>(); }},
            {"the banner facing the caster's foes", 0, 1.3333f,
             [&] { return onField<FlowBgNode>() && onField<FlowBgNode>()->getScaleX() == facing; }},
            {"the ink band at its place", 0.3333f, 1.0667f,
             [&] {
                 return part(0) && isAt(*part(0), {19, 54});
             }},
            {"the caster's picture", 0.1333f, 1.2f, [&] { return shows(1); }},
            {"the caster's picture at its mark", 0.2667f, 1.0f, atMark},
            {"the name", 0.0667f, 1.3333f, [&] { return shows(2); }},
            {"the name at full strength", 0.2667f, 1.1333f,
             [&] { return part(2) && part(2)->getOpacity() == 255; }},
            {"the name reading left to right", 0, 1.3333f,
             [&] { return part(2) && part(2)->getScaleX() * facing > 0; }},
            {"the name's echo", 0.2f, 0.9333f, [&] { return shows(3); }},
            {"the caster on its way to its foe", 1.3333f, Span::kRead,
             [&] { return hero(caster).getPosition() != hero(caster).getHome(); }},
        };
        // Six to nine light streaks, each at its own height and of its own size, each flashing once for
        // 0.4667 s after 0.2667 s and one to five fifteenths more.
        const Size picture = Sprite::create("pk/pk_guangxiao_guangxiao.png")->getSize();
        const auto streak = [&](size_t which) -> const Node* {
            const FlowBgNode* banner = onField<FlowBgNode>();
            if (!banner) return nullptr;
            std::vector<const Node*> streaks;
            for (const auto& child : banner->getChildren()) {
                const Node& light = *child;
                const Vec2 at = light.getPosition();
                const float wider = light.getSize().width - picture.width;
                const float higher = light.getSize().height - picture.height;
                // A streak is told from the banner's other children by its exact class, its x, its
                // height on the banner and its size, which may differ from the picture's by up to
                // 30 across and 8 up. Hidden ones count too, so a number goes on meaning the same
                // streak while it is dark.
                if (typeid(light) == typeid(Sprite) && at.x == 36 && at.y >= 10 && at.y <= 84 &&
                    wider >= -30 && wider <= 29 && higher >= -8 && higher <= 7)
                    streaks.push_back(&light);
            }
            return which < streaks.size() ? streaks[which] : nullptr;
        };
        // One more than the nine allowed, so that a tenth streak would be counted and fail.
        constexpr size_t kMostStreaks = 10;
        for (size_t which = 0; which < kMostStreaks; ++which) {
            // `which` is copied, because the condition runs after this loop has ended.
            lines.push_back({fmt::format("streak {}", which), Span::kRead, Span::kRead, [&, which] {
                                 const Node* shown = streak(which);
                                 return shown && shown->isVisible();
                             }});
        }
        const auto spans = playTimeline(lines, 1.5f);
        size_t flashed = 0;
        for (size_t which = 0; which < kMostStreaks; ++which) {
            const Span& span = spans.at(fmt::format("streak {}", which));
            // There may be as few as six, and a number without a streak has not been seen at all.
            if (span.from == Span::kNever) continue;
            ++flashed;
            SCOPED_TRACE(testing::Message() << "streak " << which << " from " << span.from);
            // Counts fifteenths of a second after 0.2667: a flash that starts at 0.4667 gives 3.
            // The result has to be whole and between 1 and 5.
            const float late = (span.from - 0.2667f) * 15;
            EXPECT_NEAR(late, std::round(late), 0.1f);
            EXPECT_GE(std::round(late), 1);
            EXPECT_LE(std::round(late), 5);
            EXPECT_NEAR(span.until - span.from, 0.4667f, 0.01f);
        }
        EXPECT_GE(flashed, 6u);
        EXPECT_LE(flashed, 9u);
        clearStage();
    }
}

TEST_F(Battle, AWardPlaysAsItsBannerEndsAndShrinksIntoItsSlotInASixthOfASecond) {
    stageSoldiers({11, 21})->triggerSkill(&hero(11), kMarking);
    // The ward is recognised by the movement that its skill's row names, since the field may show
    // other animations as well.
    const std::string ward = ConfigUtils::getSkillConfigById(kMarking)->getSkillAnim();
    const auto onStage = [&] {
        return onField<BattleAnimation>(
            [&](const BattleAnimation& shown) { return shown.getMovementName() == ward; });
    };
    const Node& slots = *hero(11).getSpecialSkillNode();
    auto spans = playTimeline(
        {
            {"the banner on the field", 0, 1.3333f, [&] { return onField<FlowBgNode>(); }},
            {"the ward on the field", 1.3333f, Span::kRead, [&] { return onStage(); }},
            {"the ward shrinking", Span::kRead, Span::kRead,
             [&] {
                 const BattleAnimation* shown = onStage();
                 // Strictly between full and half size, so that the span covers the shrinking
                 // alone and its length can be measured.
                 return shown && shown->getScaleY() < 0.999f && shown->getScaleY() > 0.501f;
             }},
            {"the ward at half size in 11's slot", Span::kRead, Span::kLasts,
             [&] {
                 return !slots.getChildren().empty() && slots.getChildren().front()->getScaleY() == 0.5f;
             }},
            {"the round over", Span::kRead, Span::kLasts, [&] { return !ended.empty(); }},
        },
        5);
    // The shrinking takes a sixth of a second. As it ends, the ward leaves the field and stands in
    // the slot at half size, and the round may not be over before that.
    EXPECT_NEAR(spans["the ward shrinking"].until - spans["the ward shrinking"].from, 0.1667f, 0.02f);
    EXPECT_NEAR(spans["the ward at half size in 11's slot"].from, spans["the ward shrinking"].until, 0.01f);
    EXPECT_NEAR(spans["the ward on the field"].until, spans["the ward shrinking"].until, 0.01f);
    EXPECT_GE(spans["the round over"].from, spans["the ward shrinking"].until - 0.01f);
}

TEST_F(Battle, ASkillStartsAsItsBannerEndsAndAComboRunsToEachFoeAndBackInAFifthOfASecond) {
    const SkillConfig& skill = *ConfigUtils::getSkillConfigById(kThreeHits);
    // A single skill, and a group skill on each of its foes at once.
    for (const std::vector<int>& foes : {std::vector{21}, std::vector{21, 22}}) {
        SCOPED_TRACE(foes.size());
        stageSoldiers({11, 21, 22});
        // Sent as a finished round instead of being cast, so the test itself can name the foes.
        hero(11).sendFight(blow(kThreeHits, 11, foes));
        const Node& body = *hero(11).getFightHeroNode();
        std::vector<Shown> lines{
            {"the caster larger", 0, 1.0667f, [&] { return body.getScaleX() > 1.0001f; }},
            {"the caster grown by a fifth", 0.1667f, 0.9f,
             [&] { return std::abs(body.getScaleX() - 1.2f) < 0.001f; }},
            {"the banner on the field", 0, 1.3333f, [&] { return onField<FlowBgNode>(); }},
            {"the round over", Span::kRead, Span::kLasts, [&] { return !ended.empty(); }},
        };
        for (const int foe : foes) {
            // The animation stands at the offset that the skill's row gives, counted from the
            // foe's home. `at` and `foe` are copied into the conditions, which run after this
            // loop.
            const Vec2 at = hero(foe).getHome() + Vec2{skill.getOffsetX(), skill.getOffsetY()};
            lines.push_back({fmt::format("the skill on {}", foe), 1.3333f, Span::kRead,
                             [&, at] { return playsAt(skill.getSkillAnim(), at); }});
            lines.push_back({fmt::format("{} struck", foe), Span::kRead, Span::kRead,
                             [&, foe] { return reels(hero(foe)); }});
        }
        auto spans = playTimeline(lines, 4);
        for (const int foe : foes) {
            // The blow lands after the skill's animation has begun, and the round is over when
            // that animation ends, for one foe as for two.
            const Span& cast = spans[fmt::format("the skill on {}", foe)];
            EXPECT_GT(spans[fmt::format("{} struck", foe)].from, cast.from) << foe;
            EXPECT_NEAR(spans["the round over"].from, cast.until, 0.01f) << foe;
        }
        clearStage();
    }

    stageSoldiers({11, 21, 22});
    FightInfo* combo = FightInfo::create();
    combo->setAttackHeroKey(11);
    // These hits are given no loss of health, as just the path and its timing are measured here.
    RefVector<FightMsg> blows;
    for (const int key : {21, 22})
        blows.push_back(PKUtils::makeMessage(hero(key), FightMsg::kHit, HitInfo::create()));
    combo->setAttack(kCombo, true, blows);
    hero(11).sendFight(combo);
    // The runner stops 120 to the left of its foe's home, and the strike is shown 30 to the left
    // of it and 65 above.
    const auto before = [&](int key) {
        return isAt(*hero(11).getFightHeroNode(), hero(key).getHome() - Vec2{120, 0});
    };
    const auto strikes = [&](int key) {
        return playsAt("normalAttack", hero(key).getHome() + Vec2{-30, 65});
    };
    // The banner's 1.3333 seconds and a run of 0.2 bring 11 to its first foe at 1.5333, and the
    // strike follows a thirtieth of a second later, at 1.5667. The moments after that depend on
    // how long a strike plays, so they are read and compared below.
    auto spans = playTimeline(
        {
            {"the banner on the field", 0, 1.3333f, [&] { return onField<FlowBgNode>(); }},
            {"11 before 21", 1.5333f, Span::kRead, [&] { return before(21); }},
            {"a strike on 21", 1.5667f, Span::kRead, [&] { return strikes(21); }},
            {"11 before 22", Span::kRead, Span::kRead, [&] { return before(22); }},
            {"a strike on 22", Span::kRead, Span::kRead, [&] { return strikes(22); }},
            {"the round over", Span::kRead, Span::kLasts, [&] { return !ended.empty(); }},
        },
        4);
    // Home in a fifth of a second, and on to the next foe in another.
    EXPECT_NEAR(spans["11 before 22"].from, spans["a strike on 21"].until + 0.4f, 0.02f);
    EXPECT_NEAR(spans["a strike on 22"].from, spans["11 before 22"].from + 0.0333f, 0.02f);
    // After the last foe there is just the run home, which belongs to the round.
    EXPECT_NEAR(spans["the round over"].from, spans["a strike on 22"].until + 0.2f, 0.02f);
}

TEST_F(Battle, ANormalAttackRunsInAndBackInThreeTenthsOfASecondAndAShotLandsAtTwoFifths) {
    stageSoldiers({11, 21});
    hero(11).sendFight(blow(PKUtils::normalAttackId()));
    const Vec2 home = hero(11).getHome(), stop = hero(21).getHome() - Vec2{120, 0};
    // No banner comes before a normal attack: the run starts at 0 and arrives at 0.3, and the
    // strike begins a thirtieth of a second later.
    auto spans = playTimeline(
        {
            {"11 on its way", 0, 0.3f,
             [&] {
                 const float x = hero(11).getPosition().x;
                 return x > home.x + 0.05f && x < stop.x - 0.05f;
             }},
            {"11 before 21", 0.3f, Span::kRead, [&] { return isAt(*hero(11).getFightHeroNode(), stop); }},
            {"a strike on 21", 0.3333f, Span::kRead,
             [&] {
                 return playsAt("normalAttack", hero(21).getHome() + Vec2{-30, 65});
             }},
            {"21 struck", Span::kRead, Span::kRead, [&] { return reels(hero(21)); }},
            {"the round over", Span::kRead, Span::kLasts, [&] { return !ended.empty(); }},
        },
        2);
    EXPECT_GT(spans["21 struck"].from, spans["a strike on 21"].from);
    EXPECT_LE(spans["21 struck"].from, spans["a strike on 21"].until);
    EXPECT_NEAR(spans["the round over"].from, spans["a strike on 21"].until + 0.3f, 0.02f) << "the run home";
    clearStage();

    const auto kinds = ConfigManager::getInstance()->getAllHerosDictionary().values();
    // Picks the first kind of this class in the tables. The boss is left out, as it attacks with
    // movements of its own.
    const auto archer = std::find_if(kinds.begin(), kinds.end(), [](const auto& kind) {
        return kind->getType() == HeroClass::Intelligence && kind->getId() != kBoss;
    });
    ASSERT_NE(archer, kinds.end());
    stageSoldiers({11, 21}, [&](AutoFightHeroReceiveInfo& fighter) {
        // Just the attacker changes its kind. It stands on the same station as before, so `home`
        // still holds.
        if (fighter.getHeroKey() == 11) fighter.setHeroId((*archer)->getId());
    });
    hero(11).sendFight(blow(PKUtils::normalAttackId()));
    const auto shot = [&] {
        const auto& shown = scene().getChildren();
        // The shot flies as a child of the scene and not of the field, so `onField` would not find
        // it. Any sprite directly on the scene counts as the shot.
        return std::any_of(shown.begin(), shown.end(),
                           [](const auto& node) { return dynamic_cast<Sprite*>(node.get()); });
    };
    playTimeline(
        {
            {"11 forward of its place", 0, 0.2667f,
             [&] { return hero(11).getPosition().x > home.x + 0.05f; }},
            {"11 fifty forward", 0.1f, 0.1f + 1.f / 240,
             [&] {
                 // The furthest point is held for one frame of 1/240 second, the moment at which
                 // the shot leaves.
                 return isAt(*hero(11).getFightHeroNode(), home + Vec2{50, 0});
             }},
            {"the shot in flight", 0.1f, 0.4f, shot},
            {"21 struck", 0.4f, 0.5667f, [&] { return reels(hero(21)); }},
            {"the round over", 0.4f, Span::kLasts, [&] { return !ended.empty(); }},
        },
        1);
}

TEST_F(Battle, TheBossBitesForANormalAttackBreathesForASkillAndIdlesAsTheRoundEnds) {
    const struct {
        int skillId;
        const char* movement;
    } attacks[] = {{PKUtils::normalAttackId(), "ATK1"}, {kThreeHits, "ATK2"}};
    for (const auto& [skillId, movement] : attacks) {
        SCOPED_TRACE(movement);
        FighterTable fighters;
        for (const auto& [key, heroId] : {std::pair(11, int{kSoldier}), std::pair(21, int{kBoss})}) {
            auto* record = HeroInfo::create();
            record->setHeroId(heroId);
            // The team is worked out from the key: 11 gives 0 and 21 gives 1. Of the 1000 health,
            // the blow of 100 has to leave 900.
            fighters.set(key, FightHero::create(record, 1, key / 10 - 1, 1000, 0, false, heroId == kBoss));
        }
        // The field has no rounds and is not started. It just holds the two fighters, and the
        // round is sent to the boss directly.
        stage(BattlefieldAuto::create(this, fighters, RefVector<FightInfo>{}));
        auto* hit = HitInfo::create();
        hit->setBlood(100);
        auto* round = FightInfo::create();
        round->setAttackHeroKey(21);
        round->setAttack(skillId, false, {PKUtils::makeMessage(hero(11), FightMsg::kHit, hit)});
        hero(21).sendFight(round);
        const Armature& boss = *hero(21).getBossArmature();
        auto spans = playTimeline(
            {
                {"the attack", 0, Span::kRead, [&] { return boss.getMovementName() == movement; }},
                {"the boss idle", Span::kRead, Span::kLasts,
                 [&] { return boss.getMovementName() == "loading"; }},
                {"11 struck", Span::kRead, Span::kRead, [&] { return reels(hero(11)); }},
                {"the round over", Span::kRead, Span::kLasts, [&] { return !ended.empty(); }},
            },
            3);
        // Three things happen together: the attack's movement ends, the idle one takes over and
        // the round is over. The blow lands somewhere in between, while the attack still plays.
        EXPECT_NEAR(spans["the boss idle"].from, spans["the attack"].until, 0.01f);
        EXPECT_NEAR(spans["the round over"].from, spans["the attack"].until, 0.01f);
        EXPECT_GT(spans["11 struck"].from, 0);
        EXPECT_LT(spans["11 struck"].from, spans["the attack"].until);
        EXPECT_EQ(hero(11).getBlood(), 900);
        clearStage();
    }
}

TEST_F(Battle, AnArtifactFliesOutStrikesAndComesBackEachOnItsOwnClockAndToItsOwnersSide) {
    // When the first, second and third burst come; they all go as the artifact returns.
    using Bursts = std::array<float, 3>;
    constexpr Bursts kNoBursts{Span::kNever, Span::kNever, Span::kNever};
    // The times are seconds after the round is sent. The bell leaves at 0.4667, lands at 0.7,
    // strikes at 0.9 and is back at 1.5667; the mirror's light returns half a second before the
    // mirror does. `target` has one place for an owner on the left and one for an owner on the
    // right.
    const struct {
        int id;
        float fliesOut, lands, strikes, lightBack, returns;
        Vec2 target[2];
        Bursts bursts;
    } artifacts[] = {
        {kBell, 0.4667f, 0.7f, 0.9f, 1.5667f, 1.5667f, {{530, 453}, {431, 453}}, {0.7f, 0.9f, 1.1f}},
        {kMirror, 0.4667f, 0.8333f, 0.9333f, 1.5333f, 2.0333f, {{530, 453}, {431, 453}}, kNoBursts},
        {kTower, 0.5667f, 0.8667f, 0.8667f, 1.0333f, 1.1667f, {{669, 282}, {291, 282}}, kNoBursts},
    };
    for (const auto& each : artifacts) {
        for (const auto& [owner, foe] : {std::pair(11, 21), std::pair(21, 11)}) {
            SCOPED_TRACE(testing::Message() << each.id << " of " << owner);
            stageSoldiers({11, 21}, [&](AutoFightHeroReceiveInfo& fighter) {
                // The id gives the owner its artifact node. Without it the blow would take effect
                // at once, and there would be no flight to measure.
                if (fighter.getHeroKey() == owner) fighter.setFbId(each.id);
            });
            hero(owner).sendFight(blow(each.id, owner, {foe}));
            const Node& body = *hero(owner).getFightHeroNode();
            const auto& parts = body.getChildren();
            const auto artifact = std::find_if(
                parts.begin(), parts.end(), [](const auto& part) { return dynamic_cast<FB*>(part.get()); });
            ASSERT_NE(artifact, parts.end());
            // What flies out is a bare node in front of the fighters.
            const auto flying = [&] {
                // The exact class matters: a `dynamic_cast` to Node alone would accept any child
                // of the field.
                return onField<Node>([](const Node& node) {
                    return typeid(node) == typeid(Node) && node.getZOrder() == PKConstant::kFrontZ;
                });
            };
            // The team's number serves as the index, 0 for 11 and 1 for 21.
            const Vec2 target = each.target[hero(owner).getTeamType()];
            // Bursts stand on the far side of the field, facing the foes.
            const float facing = owner == 11 ? 1 : -1;
            const Vec2 burstPlace = owner == 11 ? Vec2{699, 258} : Vec2{253, 258};
            const auto bursts = [&] {
                const auto& shown = field->getChildren();
                return std::count_if(shown.begin(), shown.end(), [&](const auto& node) {
                    // Class, place, direction and depth together tell a burst from other sprites
                    // on the field, such as the artifact's name.
                    return typeid(*node) == typeid(Sprite) && node->isVisible() && isAt(*node, burstPlace) &&
                           node->getScaleX() == facing && node->getZOrder() == PKConstant::kFrontZ;
                });
            };
            // The bursts are asked for as at least one, at least two and exactly three, so their
            // spans overlap and all end as the artifact returns. For an artifact with kNoBursts
            // these three conditions must not hold in any frame.
            playTimeline(
                {
                    {"the owner larger", 0, each.fliesOut + 0.1333f,
                     [&] { return body.getScaleX() > 1.0001f; }},
                    {"the field dark", 0.0333f, each.lightBack, [&] { return dark; }},
                    {"the artifact's name", 0, 0.9f,
                     [&] {
                         return onField<Sprite>([](const Sprite& name) { return isAt(name, {480, 480}); });
                     }},
                    {"the artifact away from its owner", each.fliesOut, each.returns,
                     [&] { return !(*artifact)->isVisible(); }},
                    {"the artifact in flight", each.fliesOut, each.returns, [&] { return flying(); }},
                    {"the artifact at its target", each.lands, each.returns,
                     [&] { return flying() && isAt(*flying(), target); }},
                    {"the foe struck", each.strikes, each.strikes + 0.1667f,
                     [&] { return reels(hero(foe)); }},
                    {"a burst", each.bursts[0], each.returns, [&] { return bursts() >= 1; }},
                    {"two bursts", each.bursts[1], each.returns, [&] { return bursts() >= 2; }},
                    {"three bursts", each.bursts[2], each.returns, [&] { return bursts() == 3; }},
                    {"the round over", each.returns, Span::kLasts, [&] { return !ended.empty(); }},
                },
                2.5f);
            clearStage();
        }
    }
}

}  // namespace
}  // namespace tarno
