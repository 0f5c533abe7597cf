/*
 * Plays campaign missions against a running server and checks what a win, a loss, a staged win and
 * sweeps cost and pay. The requests go through `client`, while costs, stars and rewards are
 * applied by hand to the game's own copy of the account. `expectAgreement` then compares two
 * accounts that were kept apart, so a reward paid twice or not at all shows up as a difference.
 */
#include "fight/rules/Reports.h"
#include "message/CampaignMessages.h"
#include "tests/server/Fixture.h"
#include "user/UserInfoUtils.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;

constexpr int kFirst = 11, kSecond = 12, kStaged = 26, kElite = 1011;

class Campaign : public ServerTest {
protected:
    RefPtr<AutoFightReceiveInfo> start(int mission, int stamina) {
        client->ask(Msg::CampaignBattle, {mission});
        user().tiliChange(-stamina);
        return client->awaitPush<AutoFightReceiveInfo>(Msg::BattleSetup);
    }
    RefPtr<DropInfo> finish(int mission, int stars) {
        // Stars of 0 or less are left out of the comparison, so a loss may be written here as 0.
        user().getUserInfo()->getMissionDic()[mission] = stars;
        return client->ask<AutoFightEndReceiveInfo>(Msg::BattleResult, {stars > 0, stars, mission})
            ->getDropInfo();
    }
    /// As the victory dialog does.
    static void credit(const DropInfo& drop) {
        user().goldChange(drop.getGold());
        user().addItems(drop.getDropItemArr());
        for (const auto& member : user().getUserInfo()->getUserPos()) {
            UserInfoUtils::getHeroInfoByKey(member.heroId)->upgradeHero(drop.getExp());
        }
    }
};

TEST_F(Campaign, AWinPaysOnceAndOpensTheNextMission) {
    signIn("new", "nickname=Li");
    EXPECT_EQ(client->statusOf(Msg::CampaignBattle, {kSecond}), ErrorCode::NotOpen);
    EXPECT_EQ(client->statusOf(Msg::BattleResult, {true, 3, kFirst}), ErrorCode::NotAllowed);

    const auto setup = start(kFirst, 5);
    ASSERT_TRUE(Reports::isPlayable(*setup));
    EXPECT_EQ(setup->getHeroArr().front()->getRoleName(), "Li");
    const auto drop = finish(kFirst, 2);
    EXPECT_FALSE(drop->getDropItemArr().empty());
    credit(*drop);
    // The first result used up the battle, so a better one for the same battle earns nothing.
    EXPECT_EQ(client->statusOf(Msg::BattleResult, {true, 3, kFirst}), ErrorCode::NotAllowed);
    EXPECT_EQ(client->statusOf(Msg::Sweep, {kFirst, 1}), ErrorCode::NotFinished);

    start(kSecond, 5);
    EXPECT_EQ(finish(kSecond, 0)->getGold(), 0);
    expectAgreement();
}

TEST_F(Campaign, TheTutorialsStagedWinIsPaidOnceHoweverTheRealBattleEnded) {
    for (const int realStars : {0, 1}) {
        signIn("new" + std::to_string(realStars), "stars.25=3&nickname=Li" + std::to_string(realStars));
        start(kStaged, 5);
        // This drop is not credited, so the agreement below holds only if the account was paid for
        // the second result alone.
        finish(kStaged, realStars);
        credit(*finish(kStaged, 3));
        EXPECT_EQ(client->statusOf(Msg::BattleResult, {true, 3, kStaged}), ErrorCode::NotAllowed);
        expectAgreement();
    }
}

TEST_F(Campaign, SweepsCostStaminaAndEliteTries) {
    signIn("new", "nickname=Li&stamina=44&stars.11=3&stars.1011=3");
    start(kElite, 10);
    // One try went on the battle; three more are refused here and two accepted below, so a day
    // allows three.
    EXPECT_EQ(client->statusOf(Msg::Sweep, {kElite, 3}), ErrorCode::NoTriesLeft);
    for (const auto& [mission, sweeps] : IntMap{{kFirst, 4}, {kElite, 2}}) {
        credit(*client->ask<SaoDangRecieveInfo>(Msg::Sweep, {mission, sweeps})->getDropInfo());
        user().tiliChange(-5 * sweeps);
    }
    EXPECT_EQ(client->statusOf(Msg::CampaignBattle, {kElite}), ErrorCode::NoTriesLeft);
    // 44 - 10 for the battle - 4 * 5 - 2 * 5 for the sweeps leaves 4, one short of a sweep.
    EXPECT_EQ(client->statusOf(Msg::Sweep, {kFirst, 1}), ErrorCode::NotEnoughStamina);
    expectAgreement();

    // The client learns the tries at sign-in only, so they return at the first one after midnight.
    advance(24h);
    EXPECT_EQ(client->statusOf(Msg::CampaignBattle, {kElite}), ErrorCode::NoTriesLeft);
    // The number counts tries used: at 0, all three sweeps below go through.
    EXPECT_EQ(signIn("new", "stamina=30").getMissionTiaozhanNumDic().at(kElite), 0);
    credit(*client->ask<SaoDangRecieveInfo>(Msg::Sweep, {kElite, 3})->getDropInfo());
}

}  // namespace
}  // namespace tarno
