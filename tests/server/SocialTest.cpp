#include <csignal>

#include "message/ChatMessages.h"
#include "message/FriendMessages.h"
#include "message/RankingMessages.h"
#include "tests/server/Fixture.h"
#include "user/UserInfoUtils.h"

namespace tarno {
namespace {

using namespace std::chrono_literals;
using ServerSocial = ServerTest;

enum Refusal : int { kYourself = 201, kAlreadyFriends, kNotFriends, kAlreadyGiven = 205, kAlreadyAsked };

int friendCount(TestClient& player) {
    return player.ask<GetFriendListReceiveInfo>(Msg::FriendList)->getListPage()->getTotalNum();
}

TEST_F(ServerSocial, FriendshipNeedsBothSidesAndEndsForBoth) {
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    const int an = signIn("an", "nickname=An").getUserId();
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {an}), kYourself);
    EXPECT_EQ(client->statusOf(Msg::AddFriend, {-1}), ErrorCode::NoSuchPlayer);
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

    restart(SIGKILL);
    EXPECT_EQ(friendCount(*join("an")), 1);
    join("bo")->ask(Msg::DeleteFriend, {an});
    EXPECT_EQ(friendCount(*join("an")), 0);
}

TEST_F(ServerSocial, ChatThatNoClientCouldTypeIsNotPassedOn) {
    const int bo = signIn("bo", "nickname=Bo").getUserId();
    signIn("an", "nickname=An");
    const auto listener = join("bo");
    for (const std::string& text : {std::string(), std::string("\xff"), std::string(51, 'x')}) {
        client->call(Msg::WorldChat, {text});
        EXPECT_EQ(client->statusOf(Msg::PrivateChat, {bo, text}), ErrorCode::BadRequest);
    }
    client->call(Msg::WorldChat, {std::string("你好")});
    EXPECT_EQ(listener->awaitPush<chatMessageReviveInfo>(Msg::ChatMessage)->getChatContent(), "你好");
    EXPECT_FALSE(client->hasNews());
}

TEST_F(ServerSocial, TheRankingAgreesWithTheProfiles) {
    signIn("veteran");
    const auto ranking = client->ask<PHZlReceiveInfo>(Msg::Rankings, {RankingReceiveInfo::kPower});
    ASSERT_EQ(ranking->getListPage()->getTotalNum(), 50);
    int above = INT_MAX;
    for (const auto& row : ranking->getListPage()->getListDataArr()) {
        const int power = static_cast<ZlPhBean&>(*row).getZhanli();
        EXPECT_LE(power, above);
        above = power;
        const auto profile =
            client->ask<LookOverPlayerInfoReceiveInfo>(Msg::LookAtPlayer, {row->getUserId()});
        EXPECT_EQ(power, UserInfoUtils::computePlayerTeamFight(profile->getLookOverPlayerInfo(),
                                                               UserInfoUtils::kRootPower));
    }
}

}  // namespace
}  // namespace tarno
