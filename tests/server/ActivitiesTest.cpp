// What the journeys cannot see: other players' accounts, the mail, and requests that no screen sends.

#include "data/ConfigManager.h"
#include "message/ArenaMessages.h"
#include "message/BossMessages.h"
#include "message/DemonMessages.h"
#include "message/EscortMessages.h"
#include "message/FightMessages.h"
#include "message/FriendMessages.h"
#include "message/MailMessages.h"
#include "message/RankingMessages.h"
#include "server/account/Mail.h"
#include "server/account/Population.h"
#include "tests/server/Fixture.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;
using ::server::MailKind;
using testing::AllOf;
using testing::AnyOfArray;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// Most tests act through `client` and look at the effect on a second player, who joins through a
// connection of its own.
class Activities : public ServerTest {
protected:
    /// The variable parts of the mails of one kind.
    static std::vector<std::string> mails(TestClient& owner, MailKind kind) {
        std::vector<std::string> details;
        const auto box = owner.ask<mailInfo>(Msg::MailList);
        for (const auto& mail : box->getItemArr()) {
            // The mail id holds the kind and not an identity, so several mails can match.
            if (mail->getMailId() == static_cast<int>(kind)) details.push_back(mail->getExtraContent());
        }
        return details;
    }
    // The outcome isn't in the reply: it comes as a separate push, which is awaited after the
    // request.
    bool wins(Msg fight, const Values& values) {
        client->ask(fight, values);
        return client->awaitPush<FightReceiveInfo>(Msg::FightReport)->getIsVictory();
    }
    // The account is set up before it joins, so the player comes in with level 15 from the start.
    std::unique_ptr<TestClient> joinWeakling() {
        control("set?code=weak&nickname=Weak&level=15");
        return join("weak");
    }
};

TEST_F(Activities, AnArenaWinnerTakesTheLosersPlaceAndIsPaidForItAtMidnight) {
    signIn("veteran");
    const auto weak = joinWeakling();
    control("arena?code=weak&rank=1");
    control("arena?code=veteran&rank=3");
    // An arena fight names a rank and not a player. The veteran stands at 3, so this would be a
    // fight against itself.
    EXPECT_EQ(client->statusOf(Msg::ArenaFight, {3}), ErrorCode::NotAllowed);
    ASSERT_TRUE(wins(Msg::ArenaFight, {1}));
    // The fight just won starts a cooldown, and that refuses even a rank that would otherwise be
    // allowed.
    EXPECT_EQ(client->statusOf(Msg::ArenaFight, {2}), ErrorCode::CoolingDown);
    EXPECT_EQ(weak->ask<JingJiChangInfo>(Msg::ArenaState)->getPaiMing(), 3);
    // The loser's mail names the winner and the rank the loser has dropped to, as the two have
    // changed places.
    EXPECT_THAT(mails(*weak, MailKind::ArenaDefeat), ElementsAre("Veteran,3"));

    // A full day passes midnight whatever the hour was, so exactly one reward is paid, for the new
    // rank 3.
    advance(24h);
    EXPECT_THAT(mails(*weak, MailKind::ArenaRankReward), ElementsAre("3"));
    EXPECT_EQ(client->ask<JingJiChangInfo>(Msg::ArenaState)->getTotalNum(), 0);
    EXPECT_EQ(client->ask<KavInteger>(Msg::ClearArenaCooldown)->getValue(), 0);
}

TEST_F(Activities, TheVeteransArenaMailTellsOfTheRankAndThePrizeThatTheArenaShows) {
    signIn("veteran");
    const auto arena = client->ask<JingJiChangInfo>(Msg::ArenaState);
    const std::string rank = std::to_string(arena->getPaiMing());
    // Each passes on an empty list, so the list must also be shown to have entries.
    for (const MailKind kind : {MailKind::ArenaDefeat, MailKind::ArenaDefended})
        EXPECT_THAT(mails(*client, kind), AllOf(Not(IsEmpty()), Each(EndsWith("," + rank))));
    // Exactly one reward mail is expected, so the prize gathered below comes from a single mail.
    EXPECT_THAT(mails(*client, MailKind::ArenaRankReward), ElementsAre(rank));

    std::vector<std::pair<int, int>> prize, paid;
    for (const auto& entry : arena->getJiangliArr())
        prize.emplace_back(entry->getRewardTag(), entry->getRewardNum());
    for (const auto& mail : client->ask<mailInfo>(Msg::MailList)->getItemArr()) {
        if (mail->getMailId() != static_cast<int>(MailKind::ArenaRankReward)) continue;
        for (const auto& entry : mail->getItemArr()) paid.emplace_back(entry->getId(), entry->getNum());
    }
    // The order of the entries doesn't matter, but each pair of thing and number must occur
    // equally often on both sides.
    EXPECT_THAT(paid, UnorderedElementsAreArray(prize));
}

TEST_F(Activities, TheVeteransMailNamesItsFriendsAsFriendsAndNoComputerRunPlayerAsOneWhoActed) {
    signIn("veteran");
    std::set<std::string> friends, computerRun;
    for (const auto& entry :
         client->ask<GetFriendListReceiveInfo>(Msg::FriendList)->getListPage()->getListDataArr())
        friends.insert(entry->getName());
    // They start no fights, raid no escorts, and take up the veteran's friend requests.
    for (int userId = 1; userId <= ::server::kComputerPlayers; ++userId) {
        const auto look = client->ask<LookOverPlayerInfoReceiveInfo>(Msg::LookAtPlayer, {userId});
        computerRun.insert(look->getLookOverPlayerInfo()->getRoleInfo()->getUserNick());
    }
    // Keeps the part before the first comma. Without a comma, find returns npos and substr keeps
    // the whole text.
    const auto named = [&](MailKind kind) {
        std::vector<std::string> names;
        for (const std::string& details : mails(*client, kind))
            names.push_back(details.substr(0, details.find(',')));
        return names;
    };
    // Mails of this kind carry the name in the sender field, so named() can't be used for them.
    std::vector<std::string> senders;
    for (const auto& mail : client->ask<mailInfo>(Msg::MailList)->getItemArr()) {
        if (mail->getMailId() == static_cast<int>(MailKind::SenderStamina))
            senders.push_back(mail->getSendName());
    }
    for (const auto& told : {named(MailKind::FriendStamina), named(MailKind::FriendAccepted), senders})
        EXPECT_THAT(told, AllOf(Not(IsEmpty()), Each(AnyOfArray(friends))));
    // Collects the offending names instead of a yes or no, so that a failure prints them.
    std::vector<std::string> actedByComputer;
    for (const MailKind kind :
         {MailKind::ArenaDefeat, MailKind::ArenaDefended, MailKind::EscortRaided, MailKind::FriendDeclined}) {
        const std::vector<std::string> names = named(kind);
        EXPECT_THAT(names, Not(IsEmpty()));
        std::ranges::copy_if(names, std::back_inserter(actedByComputer),
                             [&](const std::string& name) { return computerRun.contains(name); });
    }
    EXPECT_THAT(actedByComputer, IsEmpty());
}

TEST_F(Activities, AnEscortIsRaidedAtMostTwiceAndPaysTheRestOnce) {
    signIn("veteran");
    const auto weak = joinWeakling();
    weak->ask(Msg::EscortStart);
    // Takes the last escort listed as the one the weakling has just started. The next line has it
    // try to raid that escort itself.
    const int victim = weak->ask<QujingInit>(Msg::EscortState)->getPlayersArr().back()->getUserId();
    EXPECT_EQ(weak->statusOf(Msg::EscortIntercept, {victim}), ErrorCode::NotAllowed);
    EXPECT_EQ(weak->statusOf(Msg::ClaimEscortReward), ErrorCode::NotFinished);
    ASSERT_TRUE(wins(Msg::EscortIntercept, {victim}));
    ASSERT_TRUE(wins(Msg::EscortIntercept, {victim}));
    // Two raids have succeeded, so the third is refused although the escort is still on the road.
    EXPECT_EQ(client->statusOf(Msg::EscortIntercept, {victim}), ErrorCode::NotAllowed);
    EXPECT_THAT(mails(*weak, MailKind::EscortRaided),
                testing::UnorderedElementsAre("Veteran,600", "Veteran,480"));

    advance(5min);
    // The mails add up with the payment: 600 is a fifth of 3000 and 480 a fifth of the 2400 left,
    // so 1920 remain.
    EXPECT_EQ(weak->ask<quJingReward>(Msg::ClaimEscortReward)->getCoin(), 3000 - 600 - 480);
    EXPECT_EQ(weak->statusOf(Msg::ClaimEscortReward), ErrorCode::AlreadyClaimed);
}

// The game places an escort by its way done, in thousandths of the road; a row is some 100 of them wide.
TEST_F(Activities, TheRoadKeepsEscortsOfComputerRunPlayersOffEachOthersRows) {
    constexpr int kRowWidth = 104;
    signIn("veteran");
    client->ask(Msg::EscortStart);
    const auto& grades = ConfigManager::getInstance()->getQujingDictionary();
    // Eight looks three minutes apart see the road at different moments, since escorts come and
    // go.
    for (int look = 0; look < 8; ++look) {
        std::vector<int> places;
        for (const auto& escort : client->ask<QujingInit>(Msg::EscortState)->getPlayersArr()) {
            const int whole = grades.get(escort->getQujingId())->getTime() * 60;
            // With 75 of 300 seconds left, the place is 1000 - 75 * 1000 / 300 = 750. Multiplying
            // before the integer division matters, as 75 / 300 alone would give 0.
            places.push_back(1000 - escort->getRestTime() * 1000 / whole);
        }
        std::ranges::sort(places);
        EXPECT_GE(places.size(), 3u);
        // The places are sorted, so comparing neighbours covers every pair.
        for (size_t i = 1; i < places.size(); ++i) EXPECT_GE(places[i] - places[i - 1], kRowWidth) << look;
        advance(3min);
    }
}

TEST_F(Activities, OnlyADemonThatHasJustEscapedCanBeBought) {
    // At level 300 the demon is too strong for the veteran, and the rest of the test depends on
    // that lost fight.
    signIn("veteran", "demons.found=4&demons.level=300");
    EXPECT_EQ(client->statusOf(Msg::DemonCatchForYuanbao, {4}), ErrorCode::NotFound);
    ASSERT_FALSE(wins(Msg::DemonFight, {}));
    // Only the demon that got away can be bought, not just any number.
    EXPECT_EQ(client->statusOf(Msg::DemonCatchForYuanbao, {10}), ErrorCode::NotFound);
    client->ask(Msg::DemonCatchForYuanbao, {4});
    // The purchase uses up the chance, so the same demon can't be bought a second time.
    EXPECT_EQ(client->statusOf(Msg::DemonCatchForYuanbao, {4}), ErrorCode::NotFound);
    EXPECT_EQ(client->statusOf(Msg::ClaimDemonReward, {1}), ErrorCode::NotFinished);
}

TEST_F(Activities, BossAttackersArePaidOnceEvenIfTheServerMissesTheEnd) {
    signIn("veteran");
    // The veteran's mailbox may hold such rewards already, so the test counts from what was there
    // before.
    const size_t earlier = mails(*client, MailKind::BossDamageReward).size();
    client->ask(Msg::BossFight);
    EXPECT_GT(client->ask<worldBossHurtPaiHangInfo>(Msg::BossRanking)->getMyHurt(), 0);
    for (int jumps = 0; jumps < 2; ++jumps) {
        // Each jump passes over two hours without a request in between. The first must bring the
        // reward that fell due meanwhile, and the second must not bring it again.
        advance(2h);
        EXPECT_EQ(mails(*client, MailKind::BossDamageReward).size(), earlier + 1);
        EXPECT_EQ(client->ask<worldBossHurtPaiHangInfo>(Msg::BossRanking)->getMyHurt(), 0);
    }
    // The clock now stands 4 hours and 56 minutes after the fight, at a time when the boss can't
    // be fought.
    advance(56min);
    EXPECT_EQ(client->statusOf(Msg::BossFight), ErrorCode::NotOpen);
}

}  // namespace
}  // namespace tarno
