/*
 * Calls the request functions one by one and checks the id and the bytes of the message that each
 * sends. No socket is needed: a helper listens for the notice that carries the message, calls the
 * function with a null connection and returns what it caught. The calls happen while the table of
 * rows is being built, so log capture and debug logging are switched on before it. At the end the
 * captured log is searched for the password used in the rows.
 */
#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "message/ServerMessageSender.h"
#include "net/SocketConnect.h"
#include "tests/message/Notation.h"
#include "tests/support/Support.h"
#include "user/Formation.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

using S = ServerMessageSender;

/// What a send function writes, given these arguments after a null connection.
template <class Send, class... Args>
RefPtr<SmartMessageData> sent(Send send, const Args&... args) {
    // Stays null when no notice is posted; if several are, the last one wins. The reference held
    // here keeps the message alive after the notice has been handled.
    RefPtr<SmartMessageData> message;
    // Must be in place before the send, since the notice is caught during that call. The lambda
    // writes to the local variable by reference, so the subscription may not outlive this
    // function.
    const Subscription watch = NotificationCenter::instance().observe(
        SocketConnect::kRequestNotice,
        [&](Ref* object) { message = static_cast<SmartMessageData*>(object); });
    send(nullptr, args...);
    return message;
}

TEST(Requests, EachHasItsIdAndValuesAndNoSecretIsLogged) {
    // Stands before the table because its initializers already send, and lines logged earlier than
    // this would escape the check.
    const support::CapturedLog log;
    // The check for "ann" below depends on debug lines being written.
    MyLog::logger(MyLog::Debug);
    // The expected bodies show where the wire differs from the arguments. Registering writes the
    // password twice, and creating a user puts the name before the number. A bool goes out as true
    // in 306 but as 0 in 505. For 301 the second entry for station 1 replaces the first, so three
    // entries become a count of 2, then 5 201 and 1 0. The "%s" key in 502 must arrive unchanged,
    // not be taken as a format.
    const struct {
        int id;
        RefPtr<SmartMessageData> message;
        // Used by the rows whose send function takes no arguments beyond the connection.
        const char* body = "";
    } requests[] = {
        {101, sent(S::sendRegisterMessage, "ann", "secret"), "'ann 'secret 'secret"},
        {102, sent(S::sendLoginMessage, "ann", "secret", "phone"), "'ann 'secret 'phone"},
        {103, sent(S::sendSiLiaoInfoMessage, 7, "hi"), "7 'hi"},
        {104, sent(S::sendWorldChatInfoMessage, "你好"), "'你好"},
        {105, sent(S::sendMailInfo)},
        {106, sent(S::sendMailReward, "k"), "'k"},
        {107, sent(S::sendMailRewardAll)},
        {108, sent(S::sendBuyYuanBaoMessage, 7), "7"},
        {109, sent(S::sendBuyTiLiMessage)},
        {110, sent(S::sendLoginRewardInfo)},
        {111, sent(S::sendLoginReward, 7), "7"},
        {112, sent(S::sendOnLineReward)},
        {113, sent(S::sendgetOnLineTime)},
        {114, sent(S::sendYaoQianInfo)},
        {115, sent(S::sendYaoQianShu)},
        {116, sent(S::sendPanTaoTanLingTiLi)},
        {117, sent(S::sendPanTaoTanChuShiHua)},
        {118, sent(S::sendQuJingInit)},
        {119, sent(S::sendQuJingRefresh, 1), "1"},
        {120, sent(S::sendQuJingStart)},
        {121, sent(S::sendQuJingLingQuJiangLi)},
        {122, sent(S::sendQuJingSelectNpcInit)},
        {123, sent(S::sendQuJingLanJie, 7), "7"},
        {124, sent(S::sendQuJingLookPlayer, 7), "7"},
        {125, sent(S::sendGuangBo)},
        {128, sent(S::sendGongGao)},
        {130, sent(S::sendGetHasPayMoneyMsg)},
        {192, sent(S::sendLoginMessageFesk, 7, "secret"), "7 'secret"},
        {201, sent(S::sendCreateUserMessage, 2, "Ann"), "'Ann 2"},
        {202, sent(S::sendAddFriendMessage, 7), "7"},
        {203, sent(S::sendAgreeFriendApplyMessage, 7), "7"},
        {204, sent(S::sendRefuseFriendApplyMessage, 7), "7"},
        {205, sent(S::sendDeleteFriendMessage, 7), "7"},
        {206, sent(S::sendGetFriendListMessage)},
        {207, sent(S::sendGetFriendApplyListMessage)},
        {208, sent(S::sendFriendPkMessage, 7), "7"},
        {209, sent(S::sendFriendGiveTiliMessage, 7), "7"},
        {301, sent(S::sendEditTeamMessage, Formation{{1, 9}, {5, 201}, {1, 0}}), "2 5 201 1 0"},
        {302, sent(S::sendChouJiang, 3), "3"},
        {303, sent(S::sendgetChouJiangCodeTime)},
        {304, sent(S::sendEatJingyandan, 3, 51, 201), "3 51 201"},
        {305, sent(S::sendFabaiJiefengMsg, "k"), "'k"},
        {306, sent(S::sendShopRefresh, true), "true"},
        {307, sent(S::sendShopBuyMsg, 7), "7"},
        {308, sent(S::sendDailyActivityInfo)},
        {309, sent(S::sendDailyActivityReward, 7), "7"},
        {310, sent(S::sendVipGiftInitMsg)},
        {311, sent(S::sendGetVipGiftMsg, 10000), "10000"},
        {401, sent(S::sendSkillUpgradeMessage, 7), "7"},
        {501, sent(S::sendWeaponAddMessage, 7, "k"), "7 'k"},
        {502, sent(S::sendWeaponRemoveMessage, 7, "%s"), "7 '%s"},
        {503, sent(S::sendItemSellMessage, "k"), "'k"},
        {504, sent(S::sendBeibaoSizeChangeMessage, 25), "25"},
        {505, sent(S::sendQiangHuaOnceMessage, "k", false), "'k 0"},
        {506, sent(S::sendLianHuaHeroMessage, 7), "7"},
        {507, sent(S::sendQiangHuaOnekeyMessage, "k", 1), "'k 1"},
        {508, sent(S::sendColdTimeMessage)},
        {509, sent(S::sendOneKeyZhuangBei, 7), "7"},
        {510, sent(S::sendDeleteColdTimeQianghua)},
        {601, sent(S::sendGetRaidMapInfo)},
        {602, sent(S::sendCopyBattleMessage, 11), "11"},
        {603, sent(S::sendJingJiChangMessage)},
        {604, sent(S::sendJingJiChangFightMessage, 7), "7"},
        {605, sent(S::sendSaoDangMessage, 11, 3), "11 3"},
        {606, sent(S::sendPhbMessage, 4), "4"},
        {607, sent(S::sendGetPlayerInfoMessage, 7), "7"},
        {609, sent(S::sendDeleteColdTimeJingJiChang)},
        {610, sent(S::sendZhuoYaoXunYao, 1), "1"},
        {611, sent(S::sendZhuoYaoChushihua)},
        {612, sent(S::sendZhuoYaoFight)},
        {613, sent(S::sendYanBaoZhuoYao, 7), "7"},
        {614, sent(S::sendZhuoYaoGetReward, 9), "9"},
        {615, sent(S::sendWorldBossInit)},
        {616, sent(S::sendWorldBossFight)},
        {617, sent(S::sendWorldBossGuWu, 1), "1"},
        {618, sent(S::sendWorldBossHurtPaiHang)},
        {619, sent(S::sendWorldBossDeleColdTime)},
        {704, sent(S::sendHandFightVerify, true, 3, 11), "true 3 11"},
        {801, sent(S::sendDuiHuanItemMessage, 7), "7"},
        {802, sent(S::sendHeChengFaBaoMessage, 7), "7"},
        {901, sent(S::sendGetTaskListMessage)},
        {903, sent(S::sendTaskAwardLinQuMessage, 7), "7"},
        {904, sent(S::sendUpdateGuideMessage, 2, 7), "2 7"},
        {10002, sent(S::sendSetTeamLeaderMessage, 7), "7"},
    };
    for (const auto& request : requests) {
        EXPECT_EQ(toNumber(request.message->getAction()), request.id);
        // Compares whole bodies, so a value too many, or in another order, fails as well as a
        // wrong one. The id is printed because the loop gives no other hint of the row.
        EXPECT_EQ(request.message->getData(), support::bodyOf(request.body)) << request.id;
    }
    // Proves that the requests were logged at all. Without it the next check would also pass on an
    // empty log, as Each accepts an empty list.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("ann")));
    // Covers the password of 101, 102 and 192, which must reach the message body but no log line.
    EXPECT_THAT(log.lines, testing::Each(testing::Not(testing::HasSubstr("secret"))));
    EXPECT_THAT(log.faults, testing::IsEmpty());
}

}  // namespace
}  // namespace tarno
