/*
 * Plays fights and their result dialogs on a test stage in game time and checks what a player
 * would see: pace, labels, bars, stars, spoils and the moments at which they appear. A fight test
 * builds a line-up with enlist, hands it, or a report played from it, to a scene, advances time
 * with run and then reads widgets by path. The battle is fetched from TopLayer::sCurrTopLayer once
 * the new scene has had some time to come up. Time scale, stored speed and user data sit in
 * singletons, so they have to be put back or read beforehand.
 */
#include <gmock/gmock.h>

#include "data/ConfigUtils.h"
#include "engine/core/NotificationCenter.h"
#include "fight/Battlefield.h"
#include "fight/BattlefieldHand.h"
#include "fight/FightScene.h"
#include "fight/QemActionStartFight.h"
#include "fight/result/FailDialog.h"
#include "fight/result/VictoryDialog.h"
#include "fight/rules/Reports.h"
#include "fight/worldBossFight.h"
#include "guide/GuideHelper.h"
#include "kit/Rewards.h"
#include "kit/Screen.h"
#include "tests/fight/Lineup.h"
#include "tests/support/Stage.h"
#include "user/UserInfoCache.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

enum : int { kSoldier = 110002, kBoss = 300000, kMission = 11 };
// For taps where the tap itself matters and not the widget under it.
constexpr Vec2 kAnywhere{20, 270};

class FightScreens : public support::Stage {
protected:
    // The tables must be loaded before a test looks up a hero, mission or item. The new UserInfo
    // gives each test its own user data: the test of dropped items counts on finding exactly two
    // entries in the bag afterwards.
    FightScreens() {
        MyLog::shieldLogger();
        tables().load();
        userManager().setUserInfo(makeRef<UserInfo>());
        role().setRoleId(1);
        role().level = 30;
        GuideHelper::getInstance()->closeGuideOptions();
    }
    // The scheduler outlives the fixture, so a pace left by a fight or a hurried dialog would
    // otherwise carry over into the next test and shift its timings.
    ~FightScreens() override { Scheduler::instance().setTimeScale(1); }

    static float timeScale() { return Scheduler::instance().getTimeScale(); }
    // Looks the widget up in the current scene without waiting. A widget can be there and not yet
    // be drawn, so tests that care ask isDrawn as well.
    static Widget& shown(std::string_view path) { return widgetIn(scene(), path); }
    /// Runs until the widget is on show, for at most a game minute; whether it came.
    static bool runUntilShown(std::string_view path) {
        // The widget is looked for before time moves, so one already on show costs no frame, and
        // it is looked up afresh in each round because the scene may change while waiting.
        for (int frame = 0; frame < 3600; ++frame) {
            if (Widget* widget = findWidget(scene(), path); widget && widget->isDrawn()) return true;
            run(kFrame);
        }
        return false;
    }
    /// A soldier of ours against one that the first blow fells.
    static RefPtr<AutoFightReceiveInfo> shortBattle() {
        auto setup = makeRef<AutoFightReceiveInfo>();
        // Keys 11 and 21 put the two on station 1 of teams 1 and 2. The foe's 1 health replaces
        // the 1000 that enlist gives, so a single blow of the 100 attack is enough.
        support::enlist(*setup, 11, kSoldier).setAtk(100);
        support::enlist(*setup, 21, kSoldier).setHp(1);
        for (const auto& fighter : setup->getHeroArr()) fighter->setHit(100);
        return setup;
    }
    // The hero list is left empty, so a dialog made from this has no fighter to give experience
    // to. The tests of experience build their own bean.
    static FightJieSuanBean* result(int stars, int gold) {
        DropInfo* drop = DropInfo::create();
        drop->setGold(gold);
        return FightJieSuanBean::create(stars, drop, RefVector<FightHero>{});
    }
};

TEST_F(FightScreens, EachSpeedLevelRunsTheBattleAtItsPaceAndItsEndAtNormalSpeed) {
    const std::pair<int, float> speeds[] = {{1, 1.5f}, {2, 2.0f}, {3, 2.5f}};
    for (const auto& [level, scale] : speeds) {
        SCOPED_TRACE("speed " + std::to_string(level));
        // The level has to be stored before the scene is made, since nothing later in the test
        // hands it to the fight.
        UserInfoCache::getInstance()->saveSpeed(level);
        director().replaceScene(FightScene::scene(FightKind::Campaign, kMission, shortBattle(), nullptr));
        run(0.5f);
        EXPECT_EQ(timeScale(), 1) << "before the start";
        // The RefPtr keeps the battlefield alive on its own account, so isFinish can still be
        // asked if the scene goes away during the loop.
        const RefPtr<Battlefield> battle =
            dynamic_cast<FightScene&>(*TopLayer::sCurrTopLayer).getBattlefield();
        run(1);
        EXPECT_EQ(timeScale(), scale);
        // The cap of 1200 frames ends the wait if the battle hangs; the expectation after it then
        // reports the failure.
        for (int frame = 0; frame < 1200 && !battle->isFinish(); ++frame) run(kFrame);
        EXPECT_TRUE(battle->isFinish());
        // A second after the end the fight must still be the current layer. Without that check a
        // pace of 1 could come from having left the scene and not from the end of the battle.
        run(1);
        EXPECT_TRUE(dynamic_cast<FightScene*>(TopLayer::sCurrTopLayer)) << "the fight has been left";
        EXPECT_EQ(timeScale(), 1) << "after the end";
    }
    // Level 3 was stored last, and the cache is shared with the tests that follow.
    UserInfoCache::getInstance()->saveSpeed(1);
}

TEST_F(FightScreens, ARagePortraitCastsOnlyForAFighterFullOfRageAndNotStunned) {
    auto setup = makeRef<AutoFightReceiveInfo>();
    support::enlist(*setup, 11, kSoldier)
        .setSkillId(ConfigUtils::getHeroInfoConfigById(kSoldier)->getSkillId());
    // With a million health the foe can't fall during the test, which would end the battle before
    // the taps.
    support::enlist(*setup, 21, kSoldier).setHp(1'000'000);
    director().replaceScene(FightScene::scene(FightKind::Campaign, kMission, setup, nullptr));
    run(0.5f);
    auto& battle =
        dynamic_cast<BattlefieldHand&>(*dynamic_cast<FightScene&>(*TopLayer::sCurrTopLayer).getBattlefield());
    FightHero& hero = *battle.getHeroForKey(11);
    // With a need of 0 the hero would count as full from the start, and the "no rage" case would
    // prove nothing.
    ASSERT_GT(hero.getTotalLuQiZhi(), 0);
    // The panel's children are tagged with the hero's key, the same 11 that enlist was given.
    const Vec2 portrait = widgetIn(scene(), "luQiPanel").getChildByTag(11)->getWorldBox().center();
    // Reports whether a skill is being released right after the tap, so it tells of this tap only
    // if no cast was running before.
    const auto castsOnTap = [&] {
        tap(portrait);
        return battle.isInReleaseSkill();
    };
    run(1);
    // Lets a cast that the battle began by itself run out first, as it would make the first
    // castsOnTap true without any rage.
    for (int frame = 0; frame < 600 && battle.isInReleaseSkill(); ++frame) run(kFrame);
    // Held between turns, so that only a cast by hand can start one.
    battle.pauseBattle();
    EXPECT_FALSE(castsOnTap()) << "no rage";
    // Adds the whole need at once. From here the hero is full, so the stun flag is the one thing
    // that differs between the last two taps.
    hero.addLuQi(static_cast<float>(hero.getTotalLuQiZhi()));
    hero.setCanNotAttack(true);
    EXPECT_FALSE(castsOnTap()) << "stunned";
    hero.setCanNotAttack(false);
    EXPECT_TRUE(castsOnTap());
}

TEST_F(FightScreens, TheStartOfAFightTurnsTheScreenBlackAtOneSixthPastOneSecondAndThenGoes) {
    int ends = 0;
    scene().add(QemActionStartFight::create())->setEndCallBack([&] { ++ends; });
    // One second and a sixth is 1.167 s. The callback must be missing at 1.15 s and have come at
    // 1.2 s, which brackets the moment to a twentieth of a second.
    run(1.15f);
    EXPECT_EQ(ends, 0);
    run(0.05f);
    EXPECT_EQ(ends, 1);
    // The time is now 2.1 s and the node is still in the scene; by 2.3 s it has removed itself,
    // and the callback has still run just once.
    run(0.9f);
    EXPECT_FALSE(scene().getChildren().empty());
    run(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(FightScreens, TheStartOfAFightDarkensInFiveStepsAThirtiethOfASecondApart) {
    QemActionStartFight* start = scene().add(QemActionStartFight::create());
    // Halfway between one step and the next: a thirtieth of a second apart from 1.0333 s on.
    const std::pair<float, int> opacities[] = {{1.0167f, 0},   {1.05f, 50},  {1.0833f, 100},
                                               {1.1167f, 150}, {1.15f, 200}, {1.1833f, 255}};
    float time = 0;
    for (const auto& [at, opacity] : opacities) {
        // The times in the table count from the start, so the time already run is taken off.
        // Frames of 1/240 s are short beside the sixtieth that parts a sample from the nearest
        // step, so rounding to a frame can't push it over.
        run(at - time, 1.f / 240);
        time = at;
        EXPECT_EQ(int{start->getFill().a}, opacity) << "at " << at << " s";
    }
}

TEST_F(FightScreens, TheSwordsOfTheStartOfAFightComeInFaintAndTurnOpaqueWhenTheyMeet) {
    // This is the z-order on which the swords lie, not their number: the expected lists hold two
    // entries.
    constexpr int kSwords = 3;
    QemActionStartFight* start = scene().add(QemActionStartFight::create());
    const auto swordOpacities = [&] {
        std::vector<int> opacities;
        for (Node* child : start->getChildren())
            if (child->getZOrder() == kSwords) opacities.push_back(child->getOpacity());
        return opacities;
    };
    // The first look is at 0.02 s and the second at 0.05 s, so the swords meet somewhere between.
    // Both times need the short frames to be hit closely.
    run(0.02f, 1.f / 240);
    EXPECT_EQ(swordOpacities(), (std::vector{30, 30}));
    run(0.03f, 1.f / 240);
    EXPECT_EQ(swordOpacities(), (std::vector{255, 255}));
}

TEST_F(FightScreens, ThePrologueRunsAtTheFirstSpeedWhateverTheStoredOne) {
    // Level 3 would give a pace of 2.5. The 1.5 expected below belongs to level 1, so the stored
    // choice must have been ignored.
    UserInfoCache::getInstance()->saveSpeed(3);
    // The prologue gets a report of a battle already played out, where the campaign tests pass a
    // set-up that is fought in the scene.
    const RefPtr<FightReceiveInfo> report = Reports::playBattle(*shortBattle()).report;
    director().replaceScene(FightScene::scene(FightKind::Prologue, 11, report, nullptr));
    run(4);
    // Three taps, a tenth of a second apart, come before the pace is measured.
    for (int line = 0; line < 3; ++line) {
        tap(kAnywhere);
        run(0.1f);
    }
    run(1.2f);
    EXPECT_EQ(timeScale(), 1.5f);
    UserInfoCache::getInstance()->saveSpeed(1);
}

TEST_F(FightScreens, AWonBattleShowsTheStarsThatItReportsAndTheExperienceThatTheServerGives) {
    // Written as a number, so a change to the value of Msg::BattleResult fails this test; the test
    // of a refusal goes by the name and would not notice.
    constexpr int kBattleResult = 704, kExp = 95;
    const auto recruit = [] {
        HeroInfo* hero = HeroInfo::create();
        hero->setHeroId(kSoldier);
        hero->level = 1;
        return hero;
    };
    const RefPtr<HeroInfo> soldier = recruit();
    userManager().addHero(soldier);
    // A twin of the soldier that takes the 95 experience directly. It supplies the level and
    // remainder expected at the end, so the test need not know the experience table.
    const RefPtr<HeroInfo> gained = recruit();
    gained->upgradeHero(kExp);

    // Must exist before the fight begins, or the request sent at its end could be missed.
    const support::SentRequests sent;
    const RefPtr<AutoFightReceiveInfo> setup = shortBattle();
    setup->setAttackerZhanLi(1234);
    setup->setDefenderZhanLi(567);
    director().replaceScene(FightScene::scene(FightKind::Campaign, kMission, setup, nullptr));
    run(0.5f);
    EXPECT_EQ(shownText("myZhanLiLabel"), "1234");
    EXPECT_EQ(shownText("enemyZhanLiLabel"), "567");
    EXPECT_EQ(shownText("guanqiaName"), tables().getMissionDictionary().get(kMission)->getName());
    const RefPtr<Battlefield> battle = dynamic_cast<FightScene&>(*TopLayer::sCurrTopLayer).getBattlefield();
    // Waits for the request and not for the end of the battle, because the answer has to be posted
    // as soon as the request is out.
    for (int frame = 0; frame < 1200 && sent.actions().empty(); ++frame) run(kFrame);
    // Exactly one request may have gone out, so a result sent twice fails here.
    ASSERT_THAT(sent.actions(), testing::ElementsAre(kBattleResult));
    EXPECT_EQ(widgetIn<LoadingBar>(scene(), "enemyLoadingBar").getPercent(), 0) << "the foe has fallen";
    EXPECT_EQ(widgetIn<LoadingBar>(scene(), "myLoadingBar").getPercent(), 100) << "untouched";
    // The server's answer, before the want of a connection refuses the request.
    ResponseResult* accepted = ResponseResult::create();
    accepted->setAction(Msg::BattleResult);
    auto* spoils = AutoFightEndReceiveInfo::create();
    spoils->setDropInfo(DropInfo::create());
    // The experience comes from the answer alone. The set-up holds none, so the +95 shown later
    // proves that the server's figure is used.
    spoils->getDropInfo()->setExp(kExp);
    accepted->setResult(spoils);
    NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, accepted);
    ASSERT_TRUE(runUntilShown("lingquButton"));

    // The stars are read from the battle's own record, and the dialog's drawn stars are then
    // counted against it. The RefPtr taken earlier keeps the battle available here.
    const auto stars = dynamic_cast<BattlefieldHand&>(*battle).getServerVerifyInfo()->getFightPingStar();
    EXPECT_EQ(stars, 3) << "a blow and no loss";
    int shownStars = 0;
    for (const char* star : {"leftStarImageView", "midStarImageView", "rightStarImageView"})
        shownStars += shown(star).isDrawn();
    EXPECT_EQ(shownStars, stars);
    EXPECT_EQ(shown("addExpLabel").getText(), "+" + std::to_string(kExp));
    EXPECT_EQ(shown("heroPanel/level").getText(), "lv." + std::to_string(gained->level));
    EXPECT_EQ(soldier->level, gained->level);
    EXPECT_EQ(soldier->getExp(), gained->getExp());
}

TEST_F(FightScreens, ARefusedBattleResultKeepsNoStarsNoSpoilsAndLeavesTheFight) {
    constexpr const char* kRefusal = "Refused for a test.";
    // Gold and stored stars are noted before the fight, so the checks at the end compare with what
    // the player had and not with zero.
    player().setGold(1000);
    const int stars = UserInfoCache::getInstance()->getGuanKaStar(kMission);
    const support::SentRequests sent;
    director().replaceScene(FightScene::scene(FightKind::Campaign, kMission, shortBattle(), nullptr));
    run(0.5f);
    for (int frame = 0; frame < 1200 && sent.actions().empty(); ++frame) run(kFrame);
    ASSERT_THAT(sent.actions(), testing::ElementsAre(static_cast<int>(Msg::BattleResult)));
    ResponseResult* refused = ResponseResult::create();
    refused->setAction(Msg::BattleResult);
    refused->setErrorMsg(kRefusal);
    NotificationCenter::instance().post(AppConstant::SOCKET_BROCAST_ACTION, refused);
    run(kFrame);
    EXPECT_THAT(toasts(), testing::Contains(kRefusal));
    // Since no button comes, this waits out the whole game minute. The checks that follow
    // therefore also catch spoils or stars granted late, and give the fight ample time to be left.
    EXPECT_FALSE(runUntilShown("lingquButton")) << "no result to claim";
    EXPECT_EQ(player().getGold(), 1000);
    EXPECT_EQ(UserInfoCache::getInstance()->getGuanKaStar(kMission), stars);
    EXPECT_EQ(dynamic_cast<FightScene*>(TopLayer::sCurrTopLayer), nullptr) << "the fight has been left";
}

TEST_F(FightScreens, AVictoryShowsTheStarsWonAndTheGoldGained) {
    constexpr const char* kStars[] = {"leftStarImageView", "midStarImageView", "rightStarImageView"};
    for (const int stars : {0, 1, 2, 3}) {
        SCOPED_TRACE(std::to_string(stars) + " stars");
        // Read anew in each round because the gold adds up: every dialog credits 120, even the one
        // with no stars.
        const int goldBefore = player().getGold();
        scene().add(VictoryDialog::create(result(stars, 120)));
        ASSERT_TRUE(runUntilShown("lingquButton"));
        // Stars fill from the left: with 2 won, indices 0 and 1 are drawn and index 2 is not.
        for (int star = 0; star < 3; ++star) EXPECT_EQ(shown(kStars[star]).isDrawn(), star < stars) << star;
        EXPECT_THAT(shown("goldLabel").getText(), testing::HasSubstr("120"));
        EXPECT_EQ(player().getGold(), goldBefore + 120);
        // The next round looks up the same widget names and must not find those of this dialog.
        scene().removeAllChildren();
    }
}

TEST_F(FightScreens, AVictoryListsEachItemDroppedWithItsCountAndPutsItInTheBag) {
    constexpr int kIronSword = 211001;
    FightJieSuanBean* won = result(3, 0);
    // The item list is filled in place through the reference that the getter returns.
    won->getDropInfo()->getDropItemArr() = {Item::createById(Item::WhiteSoul, 3, "1"),
                                            Item::createById(kIronSword, 1, "2")};
    scene().add(VictoryDialog::create(won));
    ASSERT_TRUE(runUntilShown("lingquButton"));
    std::vector<std::string> captions;
    for (const auto& node : shown("dropPanel").getChildren()) {
        // The panel may hold other children or hidden item panels, so only drawn ones of the right
        // name count. Their order is kept and compared too.
        if (node->getName() == "itemPanel" && node->isDrawn())
            captions.push_back(widgetIn(*node, "itemNameLabel").getText());
    }
    using testing::AllOf;
    using testing::HasSubstr;
    EXPECT_THAT(captions,
                testing::ElementsAre(AllOf(HasSubstr(lookOfReward(Item::WhiteSoul).name), HasSubstr("3")),
                                     HasSubstr(lookOfReward(kIronSword).name)));
    EXPECT_EQ(userManager().getNormalItemNum(Item::WhiteSoul), 3);
    // Two entries and not four: the three souls share one entry with a count of 3, and the sword
    // takes the other.
    EXPECT_EQ(player().getUserItem().size(), 2);
}

TEST_F(FightScreens, TheExperienceCountsUpByATenthOfWhatIsLeftThenByOnesAndEndsWithinTwo) {
    // Each step adds a tenth of what is left, rounded down but at least 1, and the last 2 come
    // together. For 95: 95/10 gives 9, then 86/10 gives 8 for 17, then 78/10 gives 7 for 24. From
    // 76, with 19 left, it goes by ones to 93 and then jumps to 95. An experience of 2 is shown at
    // once.
    const struct {
        int exp;
        std::vector<int> shown;
    } rolls[] = {
        {2, {2}},
        {3, {1, 3}},
        {7, {1, 2, 3, 4, 5, 7}},
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}},
        {95, {9,  17, 24, 31, 37, 42, 47, 51, 55, 59, 62, 65, 68, 70, 72, 74, 76, 77,
              78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 95}},
    };
    for (const auto& roll : rolls) {
        SCOPED_TRACE(std::to_string(roll.exp) + " exp");
        HeroInfo* soldier = HeroInfo::create();
        soldier->setHeroId(kSoldier);
        soldier->level = 1;
        // The user and the FightHero below share this one HeroInfo, so the gain can be read from
        // the soldier afterwards.
        userManager().addHero(soldier);
        DropInfo* drop = DropInfo::create();
        drop->setExp(roll.exp);
        scene().add(VictoryDialog::create(FightJieSuanBean::create(
            3, drop, RefVector<FightHero>{FightHero::create(soldier, 1, Team::Player, 1000)})));
        std::vector<int> shownExp;
        // Looks at the label after each frame, so that no step is skipped, until the button
        // appears.
        for (int frame = 0; frame < 3600 && !findWidget(scene(), "lingquButton")->isDrawn(); ++frame) {
            run(kFrame);
            const int now = std::stoi(shownText("addExpLabel").substr(1));
            // Keeps changes of the number only. The 0 before the count starts isn't a step.
            if (now != 0 && (shownExp.empty() || shownExp.back() != now)) shownExp.push_back(now);
        }
        EXPECT_EQ(shownExp, roll.shown);
        HeroInfo* gained = HeroInfo::create();
        gained->setHeroId(kSoldier);
        gained->level = 1;
        gained->upgradeHero(roll.exp);
        EXPECT_EQ(std::pair(soldier->level, soldier->getExp()), std::pair(gained->level, gained->getExp()))
            << "the hero has gained the whole of it";
        scene().removeAllChildren();
        // Every round adds a hero with the same id, so the old one has to go first.
        userManager().removeHero(kSoldier);
    }
}

TEST_F(FightScreens, EachTapHurriesAResultDialogByThreeUntilItsButtonShows) {
    // Functions and not finished dialogs, so that each is made only when its turn comes, after the
    // previous one has been removed.
    const std::pair<const char*, std::function<ResultDialog*()>> dialogs[] = {
        {"lingquButton", [] { return VictoryDialog::create(result(3, 0)); }},
        {"okButton", [] { return FailDialog::create(result(0, 0)); }},
    };
    for (const auto& [button, make] : dialogs) {
        SCOPED_TRACE(button);
        scene().add(make());
        run(0.1f);
        tap(kAnywhere);
        // The pace is three times the number of taps: 3, then 6. Adding 3 to the normal 1 would
        // give 4, and tripling would give 9 on the second tap.
        EXPECT_EQ(timeScale(), 3);
        tap(kAnywhere);
        EXPECT_EQ(timeScale(), 6);
        ASSERT_TRUE(runUntilShown(button));
        run(0.5f);
        EXPECT_EQ(timeScale(), 1) << "once the button shows";
        // With the button on show the hurry is over, so a further tap must leave the pace alone.
        tap(kAnywhere);
        EXPECT_EQ(timeScale(), 1) << "a tap afterwards";
        scene().removeAllChildren();
    }
}

TEST_F(FightScreens, TheDefeatOffersItsButtonOnlyOnceEveryTipHasArrived) {
    int closings = 0;
    FailDialog* defeat = scene().add(FailDialog::create(result(0, 0)));
    defeat->setOkCallback([&] { ++closings; });
    ASSERT_TRUE(runUntilShown("okButton"));
    // Checked in the very frame in which the button is first seen. A tip with an action left would
    // still be on its way.
    for (const auto& tip : shown("strongPanel").getChildren()) {
        EXPECT_TRUE(tip->isDrawn());
        EXPECT_EQ(tip->getActionCount(), 0) << "still sliding in";
    }
    EXPECT_FALSE(shown("replayButton").isDrawn());
    // Half a second without a tap shows that the dialog doesn't close by itself. The tap then
    // calls back once and removes it from the scene.
    run(0.5f);
    EXPECT_EQ(closings, 0);
    tapOn("okButton");
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(FightScreens, TheBossBarShowsTheHealthLeftAndOnlyFalls) {
    // A boss reported over its maximum stands at its maximum, so that the first blow shows.
    for (const auto& [current, percent] : {std::pair(600'000, 60), std::pair(1'500'000, 100)}) {
        SCOPED_TRACE(current);
        AutoFightReceiveInfo setup;
        support::enlist(setup, 11, kSoldier).setAtk(300);
        support::enlist(setup, 21, kBoss).setHp(1'000'000);
        // Both sides get a hit of 100 before the battle is played, so that the report holds blows
        // for the bar to show.
        for (const auto& fighter : setup.getHeroArr()) fighter->setHit(100);
        const RefPtr<FightReceiveInfo> report = Reports::playBattle(setup).report;
        report->setBossMaxHp(1'000'000);
        report->setBossCurrHp(current);
        director().replaceScene(worldBossFight::scene(report, nullptr));
        run(0.5f);
        const auto& bar = widgetIn<LoadingBar>(scene(), "enemyLoadingBar");
        EXPECT_EQ(bar.getPercent(), percent);
        const RefPtr<Battlefield> battle =
            dynamic_cast<worldBossFight&>(*TopLayer::sCurrTopLayer).getBattlefield();
        // Once the boss's health has stood still for a moment, the bar shows it.
        float health = static_cast<float>(percent);
        int still = 0;
        // The lowest percent seen so far; the bar may stay at it or go below, but not above.
        int least = bar.getPercent();
        // The scene is checked first in each round because bar is a reference into it and must not
        // be read once the fight has been left.
        while (dynamic_cast<worldBossFight*>(TopLayer::sCurrTopLayer) && !battle->isFinish()) {
            ASSERT_LE(bar.getPercent(), least) << "the bar has risen";
            least = bar.getPercent();
            const float now = battle->getTeamBloodPercent(Team::Enemy);
            still = now == health ? still + 1 : 0;
            health = now;
            // The bar glides behind the health, so the two are compared after 30 frames without
            // change. Testing for exactly 30 makes this happen once per pause, and the cast drops
            // the fraction, as the bar holds whole percents.
            if (still == 30) {
                EXPECT_EQ(bar.getPercent(), static_cast<int>(health));
            }
            run(kFrame);
        }
        EXPECT_LT(least, percent) << "the boss took no blow";
    }
}

TEST_F(FightScreens, TheDefeatsButtonComesWhenItsLastTipHasSlidIn) {
    FailDialog* defeat = scene().add(FailDialog::create(result(0, 0)));
    // Counted from the dialog, so the time due follows the number of tips in the layout.
    const int tips = static_cast<int>(widgetIn(*defeat, "strongPanel").getChildren().size());
    ASSERT_GT(tips, 0);
    // The logo 1/3 s, the cloud 0.5 s, the title's wait and rise 4/3 s, the hint 1/3 s, then each tip
    // 0.1 s after the one before and 0.4 s of sliding.
    const float due = 2.5f + (tips - 1) * 0.1f + 0.4f;
    run(due - 0.05f);
    EXPECT_FALSE(shown("okButton").isDrawn()) << "before " << due << " s";
    run(0.1f);
    EXPECT_TRUE(shown("okButton").isDrawn()) << "after " << due << " s";
}

TEST_F(FightScreens, TheBossBarSettlesInAFifthOfASecondAndTheReplayStartsASecondAfter) {
    // A health of 1 in a million is 0.0001 percent and shows as 0, though the boss still lives and
    // the replay goes ahead.
    const struct {
        int current, most;
        int percent;
    } reports[] = {
        {600'000, 1'000'000, 60},
        {1'000'000, 1'000'000, 100},
        {1, 1'000'000, 0},
        {600'000, 0, 100},  // no figures for the boss: its own health counts
    };
    for (const auto& [current, most, percent] : reports) {
        SCOPED_TRACE(fmt::format("{} of {}", current, most));
        AutoFightReceiveInfo setup;
        support::enlist(setup, 11, kSoldier).setAtk(300);
        support::enlist(setup, 21, kBoss).setHp(1'000'000);
        const RefPtr<FightReceiveInfo> report = Reports::playBattle(setup).report;
        report->setBossMaxHp(most);
        report->setBossCurrHp(current);
        director().replaceScene(worldBossFight::scene(report, nullptr));
        run(kFrame);
        const auto& bar = widgetIn<LoadingBar>(scene(), "enemyLoadingBar");
        const RefPtr<Battlefield> battle =
            dynamic_cast<worldBossFight&>(*TopLayer::sCurrTopLayer).getBattlefield();
        // The bar starts higher and glides down to its figure. At 100 there is nothing to fall, so
        // that case is left out.
        if (percent < 100) {
            EXPECT_GT(bar.getPercent(), percent) << "at once";
        }
        run(0.15f);
        EXPECT_GT(bar.getActionCount(), 0) << "still moving at 0.15 s";
        run(0.1f);
        EXPECT_EQ(bar.getActionCount(), 0) << "still moving at 0.25 s";
        EXPECT_EQ(bar.getPercent(), percent);
        // The times add up from the first frame on: 0.15, 0.25, 0.9 and 1.05 s. The replay has to
        // start between the last two, well after the bar has come to rest.
        run(0.65f);
        EXPECT_FALSE(battle->isStart()) << "at 0.9 s";
        run(0.15f);
        EXPECT_TRUE(battle->isStart()) << "at 1.05 s";
    }
}

TEST_F(FightScreens, ABossReportOfABossAlreadySlainSaysSoAndGoesBackToTheLobby) {
    AutoFightReceiveInfo setup;
    support::enlist(setup, 11, kSoldier).setAtk(300);
    support::enlist(setup, 21, kBoss).setHp(1'000'000);
    const RefPtr<FightReceiveInfo> report = Reports::playBattle(setup).report;
    report->setBossMaxHp(1'000'000);
    // No health left of a known maximum means slain. That differs from a maximum of 0, where the
    // boss's own health is used and the fight goes on.
    report->setBossCurrHp(0);
    director().replaceScene(worldBossFight::scene(report, nullptr));
    run(0.5f);
    // ElementsAre allows this toast and no other. The scene must then be gone by 1.5 s.
    EXPECT_THAT(toasts(), testing::ElementsAre(textOf(Text::NetworkError)));
    run(1);
    EXPECT_FALSE(dynamic_cast<worldBossFight*>(TopLayer::sCurrTopLayer)) << "still in the fight";
}

}  // namespace
}  // namespace tarno
