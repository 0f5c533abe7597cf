/*
 * Declares the requests that the client can send, grouped like the parse functions in
 * `ServerMessageParser`. A function passes the id of its message and its arguments on to the
 * connection and returns nothing. The reply comes later as a message with the same id and goes
 * through `ServerMessageParser::execute`. A caller is not told when a request has been dropped, so
 * it should not wait for a reply without a way out.
 */
#pragma once

#include <string>

#include "message/Msg.h"

namespace tarno {

// Only pointers and references to these two are used here, so forward declarations are enough. A
// caller that builds a `Formation` needs its full definition.
class Formation;
class SocketConnect;

/// One function for each request. The connection may be null or closed; the request is then dropped.
/// The records of the replies are in the headers that the groups below are named after.
class ServerMessageSender {
public:
    // The functions are static and can be called without this instance. It lives until the program
    // ends and must not be deleted.
    static ServerMessageSender* getInstance() {
        static ServerMessageSender sender;
        return &sender;
    }

    // AccountMessages
    static void sendRegisterMessage(SocketConnect* connection, const std::string& userName,
                                    const std::string& password);
    // The three strings have one type, so the compiler does not notice when the password and the
    // device id are swapped.
    static void sendLoginMessage(SocketConnect* connection, const std::string& userName,
                                 const std::string& password, const std::string& deviceId);
    static void sendLoginMessageFesk(SocketConnect* connection, int loginType, const std::string& loginCode);
    static void sendCreateUserMessage(SocketConnect* connection, int roleKind, const std::string& nickname);
    // Takes the formation by const reference, so the caller's object is not altered by sending it.
    static void sendEditTeamMessage(SocketConnect* connection, const Formation& formation);
    static void sendSetTeamLeaderMessage(SocketConnect* connection, int heroId);

    // FightMessages
    static void sendHandFightVerify(SocketConnect* connection, bool victory, int stars, int missionId);

    // HeroMessages
    static void sendEatJingyandan(SocketConnect* connection, int count, int itemId, int heroId);
    static void sendSkillUpgradeMessage(SocketConnect* connection, int heroId);
    // The hero comes before the item. The item is named by its string key, not by a numeric item
    // id as in `sendEatJingyandan`.
    static void sendWeaponAddMessage(SocketConnect* connection, int heroId, const std::string& itemKey);
    static void sendWeaponRemoveMessage(SocketConnect* connection, int heroId, const std::string& itemKey);
    static void sendLianHuaHeroMessage(SocketConnect* connection, int heroId);
    static void sendOneKeyZhuangBei(SocketConnect* connection, int heroId);

    // ItemMessages
    static void sendFabaiJiefengMsg(SocketConnect* connection, const std::string& artifactKey);
    static void sendItemSellMessage(SocketConnect* connection, const std::string& itemKey);
    static void sendBeibaoSizeChangeMessage(SocketConnect* connection, int newTotal);
    // Has the same parameters as `sendQiangHuaOnekeyMessage`, so a mix-up compiles. The replies
    // have different ids, `Msg::StrengthenOnce` (505) and `Msg::StrengthenToLimit` (507).
    static void sendQiangHuaOnceMessage(SocketConnect* connection, const std::string& itemKey, int boost);
    static void sendQiangHuaOnekeyMessage(SocketConnect* connection, const std::string& itemKey, int boost);
    static void sendColdTimeMessage(SocketConnect* connection);
    static void sendDeleteColdTimeQianghua(SocketConnect* connection);
    static void sendHeChengFaBaoMessage(SocketConnect* connection, int recipeId);

    // CampaignMessages
    static void sendGetRaidMapInfo(SocketConnect* connection);
    static void sendCopyBattleMessage(SocketConnect* connection, int missionId);
    // Both numbers are ints, so the order matters: the mission first, then how many sweeps.
    // Mission 12 swept 3 times is (12, 3).
    static void sendSaoDangMessage(SocketConnect* connection, int missionId, int sweeps);

    // ArenaMessages
    static void sendJingJiChangMessage(SocketConnect* connection);
    // The opponent is given by rank, where `sendFriendPkMessage` and `sendQuJingLanJie` take a
    // user id.
    static void sendJingJiChangFightMessage(SocketConnect* connection, int opponentRank);
    static void sendDeleteColdTimeJingJiChang(SocketConnect* connection);

    // RankingMessages
    static void sendPhbMessage(SocketConnect* connection, int kind);
    // The reply is a `LookOverPlayerInfoReceiveInfo` with role, heroes and equipment, more than
    // the `PlayerBean` values that a ranking row has for the same user.
    static void sendGetPlayerInfoMessage(SocketConnect* connection, int userId);

    // RewardMessages
    static void sendLoginRewardInfo(SocketConnect* connection);
    // Sends the day as the only value. The reply carries a day too, with a flag ahead of it and
    // the reward's entries after it.
    static void sendLoginReward(SocketConnect* connection, int day);
    // Sends no reward index. The reply brings the index of the next reward together with what was
    // claimed.
    static void sendOnLineReward(SocketConnect* connection);
    // The reply is a `KavInteger` in milliseconds, not an `onLineRewardInfo`.
    static void sendgetOnLineTime(SocketConnect* connection);
    static void sendYaoQianInfo(SocketConnect* connection);
    // Shakes the tree, while `sendYaoQianInfo` only asks how often that has happened. Both replies
    // hold the count of shakes, so the state need not be asked for again afterwards.
    static void sendYaoQianShu(SocketConnect* connection);
    static void sendPanTaoTanLingTiLi(SocketConnect* connection);
    // Asks for the banquet's state, `Msg::BanquetState`; `sendPanTaoTanLingTiLi` is the one that
    // claims, with `Msg::ClaimBanquet`.
    static void sendPanTaoTanChuShiHua(SocketConnect* connection);
    static void sendDailyActivityInfo(SocketConnect* connection);
    // `taskId` is the `TaskId` of a `DailyInfoGet` from the reply to `sendDailyActivityInfo`, so
    // that list has to be fetched first. The entry to claim is one whose `IsFinish` is
    // `kClaimable` (1).
    static void sendDailyActivityReward(SocketConnect* connection, int taskId);

    // LotteryMessages
    static void sendChouJiang(SocketConnect* connection, int kind);
    static void sendgetChouJiangCodeTime(SocketConnect* connection);

    // ChatMessages
    static void sendSiLiaoInfoMessage(SocketConnect* connection, int receiverId, const std::string& text);
    static void sendWorldChatInfoMessage(SocketConnect* connection, const std::string& text);
    static void sendGuangBo(SocketConnect* connection);
    static void sendGongGao(SocketConnect* connection);

    // MailMessages
    static void sendMailInfo(SocketConnect* connection);
    // `mailKey` is the `Key` of a `mailRewardItem`, not its `MailId`, which names a row of the
    // mail table and can be the same for several mails.
    static void sendMailReward(SocketConnect* connection, const std::string& mailKey);
    // The reply does not list what was claimed. A screen that shows the contents has to take them
    // from the mail list it already has.
    static void sendMailRewardAll(SocketConnect* connection);

    // FriendMessages
    static void sendAddFriendMessage(SocketConnect* connection, int userId);
    static void sendAgreeFriendApplyMessage(SocketConnect* connection, int userId);
    static void sendRefuseFriendApplyMessage(SocketConnect* connection, int userId);
    static void sendDeleteFriendMessage(SocketConnect* connection, int userId);
    static void sendGetFriendListMessage(SocketConnect* connection);
    static void sendGetFriendApplyListMessage(SocketConnect* connection);
    static void sendFriendPkMessage(SocketConnect* connection, int userId);
    static void sendFriendGiveTiliMessage(SocketConnect* connection, int userId);

    // ShopMessages
    static void sendDuiHuanItemMessage(SocketConnect* connection, int entryId);
    // `paid` is a bool here but an int in `sendZhuoYaoXunYao`. Any number other than 0 passed here
    // becomes true.
    static void sendShopRefresh(SocketConnect* connection, bool paid);
    static void sendShopBuyMsg(SocketConnect* connection, int goodsId);
    static void sendBuyYuanBaoMessage(SocketConnect* connection, int packageId);
    static void sendGetHasPayMoneyMsg(SocketConnect* connection);
    static void sendVipGiftInitMsg(SocketConnect* connection);
    static void sendGetVipGiftMsg(SocketConnect* connection, int giftId);
    static void sendBuyTiLiMessage(SocketConnect* connection);

    // TaskMessages
    static void sendGetTaskListMessage(SocketConnect* connection);
    static void sendTaskAwardLinQuMessage(SocketConnect* connection, int taskId);
    // Two ints again: the main guide's id comes first and the step within it second.
    static void sendUpdateGuideMessage(SocketConnect* connection, int mainGuideId, int stepId);

    // DemonMessages
    static void sendZhuoYaoXunYao(SocketConnect* connection, int paid);
    static void sendZhuoYaoChushihua(SocketConnect* connection);
    static void sendZhuoYaoFight(SocketConnect* connection);
    static void sendYanBaoZhuoYao(SocketConnect* connection, int demonId);
    // Takes a slot, while `sendYanBaoZhuoYao` above takes a demon id. Both are ints, so the
    // compiler does not tell them apart.
    static void sendZhuoYaoGetReward(SocketConnect* connection, int slot);

    // EscortMessages
    static void sendQuJingInit(SocketConnect* connection);
    static void sendQuJingRefresh(SocketConnect* connection, int summon);
    static void sendQuJingStart(SocketConnect* connection);
    static void sendQuJingLingQuJiangLi(SocketConnect* connection);
    static void sendQuJingSelectNpcInit(SocketConnect* connection);
    static void sendQuJingLanJie(SocketConnect* connection, int userId);
    // Looks at a player under `Msg::EscortLookAtPlayer` (124), with a parse function of its own.
    // The profile reached from a ranking uses `sendGetPlayerInfoMessage` and `Msg::LookAtPlayer`
    // (607).
    static void sendQuJingLookPlayer(SocketConnect* connection, int userId);

    // BossMessages
    static void sendWorldBossInit(SocketConnect* connection);
    static void sendWorldBossFight(SocketConnect* connection);
    static void sendWorldBossGuWu(SocketConnect* connection, int withYuanbao);
    static void sendWorldBossHurtPaiHang(SocketConnect* connection);
    // Concerns the boss cooldown only. The arena and strengthening cooldowns have their own
    // requests and ids, 609 and 510 against 619 here.
    static void sendWorldBossDeleColdTime(SocketConnect* connection);
};

}  // namespace tarno
