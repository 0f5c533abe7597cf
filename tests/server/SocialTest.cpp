/*
 * Checks friendship, chat and the power ranking between several players connected at once. Much of
 * it concerns changes that touch two accounts: the server is killed, denied drafts or starved of
 * descriptors in the middle of a request, and after a restart both friends must tell the same
 * story. signIn sets the main client, while join opens a further connection for a named player.
 * Connections have to be joined anew after each restart.
 */
#include <fmt/format.h>
#include <csignal>

#include "engine/core/Files.h"
#include "message/ChatMessages.h"
#include "message/FriendMessages.h"
#include "message/MailMessages.h"
#include "message/RankingMessages.h"
#include "tests/server/Fixture.h"
#include "user/UserInfoUtils.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;
using ServerSocial = ServerTest;

// The values run on from the last one given: 202 and 203 follow kYourself, and kAlreadyAsked is
// 206. The gap at 204 is kept by stating 205.
enum Refusal : int { kYourself = 201, kAlreadyFriends, kNotFriends, kAlreadyGiven = 205, kAlreadyAsked };

int friendCount(TestClient& player) {
    return player.ask<GetFriendListReceiveInfo>(Msg::FriendList)->getListPage()->getTotalNum();
}

TEST_F(ServerSocial, FriendshipNeedsBothSidesAndEndsForBoth) {
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    const int an = signIn("an", "nickname=An").getUserId();
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {an}), kYourself);
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {-1}), ErrorCode::NoSuchPlayer);
    // An was the last to sign in, so client speaks for An, whom Bo has not asked.
    EXPECT_EQ(client->statusOf(Msg::AcceptFriend, {bo}), ErrorCode::NotFound);
    client->ask(Msg::AddFriend, {bo});
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {bo}), kAlreadyAsked);
    EXPECT_EQ(client->statusOf(Msg::GiveStamina, {bo}), kNotFriends);
    join("bo")->ask(Msg::AcceptFriend, {an});
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {bo}), kAlreadyFriends);

    client->ask(Msg::GiveStamina, {bo});
    EXPECT_EQ(client->statusOf(Msg::GiveStamina, {bo}), kAlreadyGiven);
    advance(24h);
    client->ask(Msg::GiveStamina, {bo});

    // A kill gives the server no chance to save on its way out, so the friendship found afterwards
    // must already have been on disk.
    restart(SIGKILL);
    EXPECT_EQ(friendCount(*join("an")), 1);
    join("bo")->ask(Msg::DeleteFriend, {an});
    EXPECT_EQ(friendCount(*join("an")), 0);
}

int mailCount(TestClient& player, int kind) {
    // Plain auto copies the list, which is needed because the reply that holds it is gone at the
    // end of this statement.
    const auto box = player.ask<mailInfo>(Msg::MailList)->getItemArr();
    return static_cast<int>(std::count_if(box.begin(), box.end(),
                                          [kind](const auto& mail) { return mail->getMailId() == kind; }));
}

TEST_F(ServerSocial, AnAcceptedRequestLandsInBothAccountsOrInNeitherWheneverAKillComes) {
    constexpr int kAccepted = 11;
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    const int an = signIn("an", "nickname=An").getUserId();
    client->ask(Msg::AddFriend, {bo});
    int landed = 0;
    // Each round lets the server make one more write before it dies, so the kill falls at every
    // point of the save in turn. The loop ends when the kill comes too late to stop the answer.
    for (int writes = 0;; ++writes) {
        SCOPED_TRACE(writes);
        auto asked = join("bo");
        // Armed only after Bo has joined, so that writes made while joining do not use up the
        // count.
        control(fmt::format("kill?after={}", writes));
        asked->send(Msg::AcceptFriend, {an});
        const bool answered = asked->receive() != nullptr;
        restart(SIGKILL);

        const auto asker = join("an");
        asked = join("bo");
        const int friends = friendCount(*asker);
        EXPECT_EQ(friendCount(*asked), friends);
        EXPECT_EQ(
            asked->ask<GetFriendApplyListReceiveInfo>(Msg::FriendRequests)->getListPage()->getTotalNum(),
            1 - friends);
        // Every acceptance that lasted sent the asker one mail, and deleting the friend does not
        // take it back. The box thus holds one for each earlier round that landed, plus one if
        // this round did.
        EXPECT_EQ(mailCount(*asker, kAccepted), landed + friends);
        if (answered) {
            EXPECT_EQ(friends, 1);
            EXPECT_GT(writes, 2) << "the journal and both accounts";
            break;
        }
        // The acceptance outlived the kill but was never answered. It is undone and asked again so
        // that the next round starts with a pending request; if it did not land, the old request
        // still stands.
        if (friends == 1) {
            ++landed;
            asked->ask(Msg::DeleteFriend, {an});
            asker->ask(Msg::AddFriend, {bo});
        }
    }
}

TEST_F(ServerSocial, AnAcceptanceThatCannotBeSavedWholeIsReplayedWholeAtTheStart) {
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    const int an = signIn("an", "nickname=An").getUserId();
    client->ask(Msg::AddFriend, {bo});
    // The asked player's file is replaced first, and the asker's cannot be.
    ASSERT_LT(bo, an);
    const fs::path file = fileOf(an), kept = file.string() + ".kept";
    fs::rename(file, kept);
    // A directory under the file's name makes the replacement fail, since a file cannot be renamed
    // over a directory.
    fs::create_directory(file);
    EXPECT_EQ(join("bo")->statusOf(Msg::AcceptFriend, {an}), ErrorCode::Success);
    // A later save of the asked player alone keeps what the journal holds.
    control("set?code=bo&gold=77");
    EXPECT_TRUE(fs::exists(data.path() / "journal.json"));
    // The server has to be down while the real file is put back, so that only the next start can
    // complete the asker's side from the journal.
    server->stop(SIGKILL);
    fs::remove(file);
    fs::rename(kept, file);
    restart(SIGKILL);
    EXPECT_EQ(friendCount(*join("bo")), 1);
    EXPECT_EQ(friendCount(*join("an")), 1);
}

TEST_F(ServerSocial, ARefusedSaveLeavesEveryFileAsItWasWhicheverDraftCannotBeMade) {
    // Counted from the request: the journal's draft, then those of the two accounts, then any more.
    const std::vector<std::pair<int, int>> failures{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 1000}};
    int round = 0;
    for (const Msg request : {Msg::AcceptFriend, Msg::GiveStamina}) {
        for (const auto& [first, count] : failures) {
            SCOPED_TRACE(
                fmt::format("request {}, drafts {} to {}", toNumber(request), first, first + count - 1));
            const std::string asker = fmt::format("a{}", ++round), asked = fmt::format("b{}", round);
            const int askerId = signIn(asker, "nickname=" + asker).getUserId();
            const int askedId = signIn(asked, "nickname=" + asked).getUserId();
            // This third player becomes the main client, a bystander whose request follows the
            // refusal. New names in each round keep earlier friendships out of the way.
            signIn(fmt::format("c{}", round), fmt::format("nickname=c{}", round));
            auto players = std::pair(join(asker), join(asked));
            players.first->ask(Msg::AddFriend, {askedId});
            // Stamina can be given only between friends, so this case needs the acceptance done
            // before the failure is armed.
            if (request == Msg::GiveStamina) players.second->ask(Msg::AcceptFriend, {askerId});
            const auto textsOf = [&] {
                return std::pair(files::read(fileOf(askerId)).value(), files::read(fileOf(askedId)).value());
            };
            const auto before = textsOf();

            control(fmt::format("fail?draft={}&count={}", first, count));
            TestClient& sender = request == Msg::AcceptFriend ? *players.second : *players.first;
            EXPECT_EQ(sender.statusOf(request, {request == Msg::AcceptFriend ? askerId : askedId}),
                      ErrorCode::NotAllowed);
            control("fail?draft=1&count=0");
            // Another player's request, which saves nothing of its own, must not drop what is left to do.
            client->ask(Msg::FriendList);
            // The texts are compared as a whole, so even a change that left the friendship alone
            // would be noticed.
            EXPECT_TRUE(textsOf() == before) << "a refused request changed a file";
            restart(SIGKILL);
            EXPECT_TRUE(textsOf() == before) << "the start after a refusal changed a file";
        }
    }
}

TEST_F(ServerSocial, ACrowdAtEitherDoorLeavesFriendsInAgreementWheneverAKillComes) {
    constexpr int kDescriptors = 128, kRounds = 3, kTrades = 10;
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    const int an = signIn("an", "nickname=An").getUserId();
    for (const bool atGame : {true, false}) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(fmt::format("{}, round {}", atGame ? "game" : "services", round));
            restart(SIGKILL, kDescriptors);
            // Both players connect before the crowd does, while descriptors are still free. The
            // crowd then opens 256 connections against a limit of 128.
            const auto asker = join("an"), asked = join("bo");
            // It takes every descriptor that the server lets it have, so that some saves find none.
            const Crowd crowd(atGame ? server->gamePort : server->httpPort, 2 * kDescriptors);
            // The replies are ignored, as any of these requests may fail for want of a descriptor.
            // The number of trades grows from 10 to 12 over the rounds.
            for (int trade = 0; trade < kTrades + round; ++trade) {
                asker->call(Msg::AddFriend, {bo});
                asked->call(Msg::AcceptFriend, {an});
                asker->call(Msg::GiveStamina, {bo});
                asked->call(Msg::DeleteFriend, {an});
            }
            asker->call(Msg::AddFriend, {bo});
            // The kill comes before the acceptance is saved, while it is, or after.
            asked->send(Msg::AcceptFriend, {an});
            restart(SIGKILL);
            // Either outcome is accepted, friends or not, as long as both accounts give the same
            // count.
            EXPECT_EQ(friendCount(*join("an")), friendCount(*join("bo")));
        }
    }
}

TEST_F(ServerSocial, ChatThatNoClientCouldTypeIsNotPassedOn) {
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    signIn("an", "nickname=An");
    const auto listener = join("bo");
    // Its box takes one line of at most 50 characters.
    for (const std::string& text : {""s, "\xff"s, std::string(51, 'x'), "a\nb"s, "a\0b"s, "a\x7f"s}) {
        // The texts are empty, not valid UTF-8, one character too long, or hold a line break, a
        // zero byte or a delete character. The s suffix matters for the zero byte: without it the
        // string would end there and become a harmless "a".
        client->call(Msg::WorldChat, {text});
        EXPECT_EQ(client->statusOf(Msg::PrivateChat, {bo, text}), ErrorCode::BadRequest)
            << testing::PrintToString(text);
    }
    client->call(Msg::WorldChat, {std::string("你好")});
    // Pushes are taken in order of arrival, so a refused text that had been passed on would turn
    // up here first.
    EXPECT_EQ(listener->awaitPush<chatMessageReviveInfo>(Msg::ChatMessage)->getChatContent(), "你好");
    EXPECT_FALSE(client->hasNews());
}

TEST_F(ServerSocial, TheRankingAgreesWithTheProfiles) {
    signIn("veteran");
    const auto ranking = client->ask<PHZlReceiveInfo>(Msg::Rankings, {RankingReceiveInfo::kPower});
    ASSERT_EQ(ranking->getListPage()->getTotalNum(), 50);
    int above = INT_MAX;
    for (const auto& row : ranking->getListPage()->getListDataArr()) {
        // The cast is not checked at run time; it relies on the request for kPower bringing rows
        // of this type.
        const int power = static_cast<ZlPhBean&>(*row).getZhanli();
        EXPECT_LE(power, above);
        above = power;
        const auto profile =
            client->ask<LookOverPlayerInfoReceiveInfo>(Msg::LookAtPlayer, {row->getUserId()});
        // The power is computed again from the profile with the game's own formula, so the ranking
        // cannot show a figure the profile does not support.
        EXPECT_EQ(power, UserInfoUtils::computePlayerTeamFight(profile->getLookOverPlayerInfo(),
                                                               UserInfoUtils::kRootPower));
    }
}

}  // namespace
}  // namespace tarno
