#include <gmock/gmock.h>

#include "ServerMessageObserver.h"
#include "kit/Screen.h"
#include "message/AccountMessages.h"
#include "tests/support/GameStage.h"

namespace tarno {
namespace {

class SessionObserver : public support::GameStage {
protected:
    /// The requests that the observer sends on hearing a reply of this id, with or without its record.
    std::vector<int> requestsAfter(Msg id, bool succeeded) {
        const support::SentRequests sent;
        ResponseResult* reply = ResponseResult::create();
        reply->setAction(id);
        const bool signsIn = id == Msg::PasswordLogin || id == Msg::ChannelLogin;
        if (succeeded && signsIn) reply->setResult(makeRef<UserInfo>());
        if (succeeded && !signsIn) reply->setResult(SuccessReceiveInfo::create());
        observer->messageReceived(nullptr, reply);
        return sent.actions();
    }

    RefPtr<ServerMessageObserver> observer = ServerMessageObserver::create();
};

TEST_F(SessionObserver, AsksForTheDailyActivityAfterEachDeedThatMayCompleteADailyTask) {
    constexpr int kDailyActivity = 308;
    const Msg deeds[] = {Msg::PasswordLogin,  Msg::WorldChat,   Msg::ClaimOnlineReward, Msg::ShakeMoneyTree,
                         Msg::ClaimBanquet,   Msg::EscortStart, Msg::ChannelLogin,      Msg::LotteryDraw,
                         Msg::StrengthenOnce, Msg::ArenaFight,  Msg::FightReport,       Msg::BattleResult,
                         Msg::BossFightReport};
    for (const Msg deed : deeds) {
        EXPECT_THAT(requestsAfter(deed, true), testing::ElementsAre(kDailyActivity)) << toNumber(deed);
        EXPECT_THAT(requestsAfter(deed, false), testing::IsEmpty()) << toNumber(deed) << " refused";
    }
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
