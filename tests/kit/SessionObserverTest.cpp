/*
 * Checks what ServerMessageObserver does with a server reply: the task count, chat lists and bag
 * order that it stores, and the follow-up request that it sends. Replies are handed to it directly
 * instead of being broadcast, and the outcome is read back from the player, the chat manager, the
 * delivered record or the recorded requests. The stored data lasts from one reply to the next, so
 * the tests set a known start or compare sizes before and after.
 */
#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "hub/gloabVarible.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "message/ChatMessages.h"
#include "message/RewardMessages.h"
#include "tests/support/GameStage.h"
#include "user/userChatInfoManager.h"

namespace tarno {
namespace {

class SessionObserver : public support::GameStage {
protected:
    /// The requests that the observer sends on hearing a reply of this id, with or without its record.
    std::vector<int> requestsAfter(Msg id, bool succeeded) {
        // The recorder lives for this one call, so the result holds just the requests that this
        // reply caused.
        const support::SentRequests sent;
        ResponseResult* reply = ResponseResult::create();
        reply->setAction(id);
        // A successful sign-in has to bring a UserInfo, while other replies make do with a plain
        // success record. With no record at all the reply is a refusal.
        const bool signsIn = id == Msg::PasswordLogin || id == Msg::ChannelLogin;
        if (succeeded && signsIn) reply->setResult(makeRef<UserInfo>());
        if (succeeded && !signsIn) reply->setResult(SuccessReceiveInfo::create());
        observer->messageReceived(nullptr, reply);
        return sent.actions();
    }

    /// Hands the observer a reply, with this record or none.
    void deliver(Msg id, Ref* record) {
        ResponseResult* reply = ResponseResult::create();
        reply->setAction(id);
        reply->setResult(record);
        observer->messageReceived(nullptr, reply);
    }

    RefPtr<ServerMessageObserver> observer = ServerMessageObserver::create();
};

TEST_F(SessionObserver, TheClaimableDailyCountBecomesThatOfTheFinishedTasksWhenTheReplyCountsAny) {
    using Task = DailyInfoGet;
    const struct {
        int taskNumber;
        std::vector<int> states;
        // The count held before the reply and the one expected after it. The reply replaces the
        // count instead of adding to it: two claimable entries lead to 2 from 0 as well as from 5.
        int before, after;
    } replies[] = {
        {3, {Task::kClaimable, Task::kOpen, Task::kClaimable}, 0, 2},
        {3, {Task::kClaimable, Task::kOpen, Task::kClaimable}, 5, 2},
        {3, {Task::kClaimed, Task::kClaimed, Task::kOpen}, 1, 0},
        // The number of tasks need not be that of the entries, but none at all counts none.
        {1, {Task::kClaimable, Task::kClaimable}, 0, 2},
        {0, {Task::kClaimable, Task::kClaimable}, 3, 0},
        {-1, {Task::kClaimable}, 3, 0},
        {2, {}, 3, 0},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(testing::Message()
                     << reply.taskNumber << " tasks, " << testing::PrintToString(reply.states));
        // The manager takes a difference, not a new value. To start the second row at 5 when the
        // first has left 2, the change passed is 3.
        userManager().daliyTaskCanLinQuNumChange(reply.before - player().getDaliyTaskCanLinQuNum());
        RefVector<Task> tasks;
        for (const int state : reply.states) tasks.emplace_back(Task::create())->setIsFinish(state);
        DailyInfo* daily = DailyInfo::create();
        daily->setTaskNum(reply.taskNumber);
        daily->setTaskInfo(tasks);
        deliver(Msg::DailyActivityState, daily);
        EXPECT_EQ(player().getDaliyTaskCanLinQuNum(), reply.after);
        deliver(Msg::DailyActivityState, nullptr);
        EXPECT_EQ(player().getDaliyTaskCanLinQuNum(), reply.after) << "a refusal changes nothing";
    }
    // Brings the count to 2, so that one successful claim must leave exactly 1.
    userManager().daliyTaskCanLinQuNumChange(2 - player().getDaliyTaskCanLinQuNum());
    deliver(Msg::ClaimDailyActivity, SuccessReceiveInfo::create());
    EXPECT_EQ(player().getDaliyTaskCanLinQuNum(), 1);
}

TEST_F(SessionObserver, AChatMessageIsKeptInTheListsOfItsChannelAndAnyOtherOnlyFlagged) {
    using Chat = chatMessageReviveInfo;
    userChatInfoManager& chats = *userChatInfoManager::getInstance();
    const auto sizes = [&] {
        return std::tuple(chats.getChatInfoWorldArr().size(), chats.getChatInfoSiLiaoArr().size(),
                          chats.getChatInfoZongheArr().size());
    };
    // Each row gives the growth of the world, private and general lists, in that order. World and
    // private messages also enter the general list; guild messages and the types 0 and 5 enter
    // none of the three, but still raise the flag for new chat.
    const std::pair<int, std::tuple<size_t, size_t, size_t>> channels[] = {
        {Chat::kGeneral, {0, 0, 1}},
        {Chat::kWorld, {1, 0, 1}},
        {Chat::kPrivate, {0, 1, 1}},
        {Chat::kGuild, {0, 0, 0}},
        {0, {0, 0, 0}},
        {5, {0, 0, 0}},
    };
    for (const auto& [type, added] : channels) {
        // Cleared for each row, since a flag left up by the row before would hide a reply that
        // fails to raise it.
        gloabVarible::getInstance()->setHasNewChat(false);
        const auto [world, personal, general] = sizes();
        Chat* message = Chat::create();
        message->setType(type);
        message->setChatContent("peaches");
        deliver(Msg::ChatMessage, message);
        const auto [worldAfter, personalAfter, generalAfter] = sizes();
        // The lists keep growing from row to row, so the growth is compared and not the size.
        EXPECT_EQ(std::tuple(worldAfter - world, personalAfter - personal, generalAfter - general), added)
            << type;
        EXPECT_TRUE(gloabVarible::getInstance()->getHasNewChat()) << type;
    }
}

TEST_F(SessionObserver, ASignInNumbersTheBagInItsOrder) {
    const auto user = makeRef<UserInfo>();
    // Three items of one kind differ only by their place in the bag. Both orders start at 9, so
    // the expected 1, 2, 3 can come only from the sign-in.
    for (const int id : {Item::WhiteSoul, Item::WhiteSoul, Item::WhiteSoul}) {
        Item* item = user->getUserItem().emplace_back(Item::createById(id, 1)).get();
        item->setCreateOrder(9);
        item->setPositionOrder(9);
    }
    deliver(Msg::PasswordLogin, user);
    std::vector<std::pair<int, int>> orders;
    // The observer numbers the items inside the very record it was given, so the result can be
    // read from user.
    for (const auto& item : user->getUserItem())
        orders.emplace_back(item->getCreateOrder(), item->getPositionOrder());
    EXPECT_THAT(orders, testing::ElementsAre(std::pair(1, 1), std::pair(2, 2), std::pair(3, 3)));
}

TEST_F(SessionObserver, AsksForTheDailyActivityAfterEachDeedThatMayCompleteADailyTask) {
    constexpr int kDailyActivity = 308;
    const Msg deeds[] = {Msg::PasswordLogin,  Msg::WorldChat,   Msg::ClaimOnlineReward, Msg::ShakeMoneyTree,
                         Msg::ClaimBanquet,   Msg::EscortStart, Msg::ChannelLogin,      Msg::LotteryDraw,
                         Msg::StrengthenOnce, Msg::ArenaFight,  Msg::FightReport,       Msg::BattleResult,
                         Msg::BossFightReport};
    for (const Msg deed : deeds) {
        // ElementsAre asks for exactly one request, so a deed that asked twice would fail as well.
        EXPECT_THAT(requestsAfter(deed, true), testing::ElementsAre(kDailyActivity)) << toNumber(deed);
        EXPECT_THAT(requestsAfter(deed, false), testing::IsEmpty()) << toNumber(deed) << " refused";
    }
    // Replies that must not ask, among them close neighbours of the deeds above: StrengthenToLimit
    // beside StrengthenOnce, and BossFight beside BossFightReport. A reply that starts to ask for
    // the daily activity has to move from this list to the other.
    const Msg others[] = {
        Msg::Register,           Msg::MailList,    Msg::BuyStamina,        Msg::OnlineTime,
        Msg::MoneyTreeState,     Msg::EscortState, Msg::LotteryCooldowns,  Msg::ShopBuy,
        Msg::ClaimDailyActivity, Msg::SellItem,    Msg::StrengthenToLimit, Msg::CampaignBattle,
        Msg::DemonFight,         Msg::BossFight,   Msg::BattleSetup,       Msg::ClaimTask};
    for (const Msg other : others)
        EXPECT_THAT(requestsAfter(other, true), testing::IsEmpty()) << toNumber(other);
}

}  // namespace
}  // namespace tarno
