/*
 * Declares the entry point for incoming messages and the parse functions behind it. `execute`
 * takes a whole message, picks one function by id and passes its result through `checked`. The
 * parse functions share one signature, body in and result out, because the table in the source
 * file stores them as plain pointers. They are static and work on the body they are given, reading
 * it from front to back, so a body can be parsed only once.
 */
#pragma once

#include "net/SessionHandlers.h"

namespace tarno {

// Forward declarations are enough here, since the types appear only inside return types. Code that
// calls the shared entry readers has to include the full definitions.
class BufferInfo;
class FightMsg;
class Item;
class TaskInfoBean;

/// Turns every reply and push into a result. It changes nothing of the player's state.
class ServerMessageParser final : public IMessageHandle {
public:
    // Gives the one shared parser; the caller does not own it.
    static ServerMessageParser* getInstance();

    /// Never null, and never half a record: an unknown id or a body that does not fit its layout
    /// gives the parser-error text.
    ResponseResult* execute(SmartMessageData* message) override;

    // The entries that several layouts share. An item that the table lacks gives null.
    static RefPtr<Item> parserItem(IMessageData& body);
    static RefPtr<Item> loginParserItem(IMessageData& body);
    // `readWorn` hands this function to `readEquipment` to read what a viewed player's role and
    // heroes wear.
    static RefPtr<Item> parserLookPlayerItem(IMessageData& body);
    static RefVector<TaskInfoBean> parseTaskList(IMessageData& body);
    static RefPtr<BufferInfo> parserBufferInfo(IMessageData& body);
    static RefPtr<FightMsg> parserFightMsg(IMessageData& body, int type);

    // One function for each id, defined in the file that its group is named after. Only `fight`, which
    // also reads scripted battles, checks for itself that the body was whole.

    // AccountMessages
    static ResponseResult* registerMsg(IMessageData& body);
    // Serves both `Msg::PasswordLogin` and `Msg::ChannelLogin`, so a change to its layout affects
    // both ways of logging in.
    static ResponseResult* login(IMessageData& body);
    static ResponseResult* create(IMessageData& body);
    static ResponseResult* editTeam(IMessageData& body);
    static ResponseResult* addItem(IMessageData& body);
    static ResponseResult* setLeader(IMessageData& body);

    // FightMessages
    static ResponseResult* fight(IMessageData& body);
    // Answers `Msg::BossFightReport` (706). The similar `worldBossFight` answers `Msg::BossFight`
    // (616).
    static ResponseResult* bossFight(IMessageData& body);
    static ResponseResult* autoFight(IMessageData& body);
    // Answers `Msg::BattleResult` (704), while `autoFight` answers `Msg::BattleSetup` (705): the
    // end of a battle has the lower number.
    static ResponseResult* autoFightEnd(IMessageData& body);

    // HeroMessages
    static ResponseResult* getEatJIngyandan(IMessageData& body);
    static ResponseResult* skillUpgrade(IMessageData& body);
    static ResponseResult* weaponAdd(IMessageData& body);
    static ResponseResult* weaponRemove(IMessageData& body);
    static ResponseResult* getLianHuaHeroInfo(IMessageData& body);
    static ResponseResult* getOneKeyZhuangBeiMsg(IMessageData& body);

    // ItemMessages
    static ResponseResult* getFabaoJiefengMsg(IMessageData& body);
    static ResponseResult* itemSell(IMessageData& body);
    static ResponseResult* beibaoNumAdd(IMessageData& body);
    static ResponseResult* getQiangHuaOnceInfo(IMessageData& body);
    static ResponseResult* getQiangHuaOnekeyInfo(IMessageData& body);
    // Belongs to the strengthening cooldown, `Msg::StrengthenCooldown`, although the name does not
    // say so.
    static ResponseResult* getColdTimeInfo(IMessageData& body);
    static ResponseResult* getDeleteColdTimeQianghuaMsg(IMessageData& body);
    static ResponseResult* getHeChengFaBaoInfo(IMessageData& body);

    // CampaignMessages
    static ResponseResult* getRaidMapInfo(IMessageData& body);
    static ResponseResult* copyBattle(IMessageData& body);
    static ResponseResult* getSaoDangInfo(IMessageData& body);

    // ArenaMessages
    static ResponseResult* getJingJiChangInfo(IMessageData& body);
    static ResponseResult* jingjichangFight(IMessageData& body);
    // Clears up which cooldown is meant by its name alone: this one is for
    // `Msg::ClearArenaCooldown`, `getDeleteColdTimeQianghuaMsg` for
    // `Msg::ClearStrengthenCooldown`, and `worldBossHurtDeleteColdTime` for
    // `Msg::ClearBossCooldown`.
    static ResponseResult* getDeleteColdTimeJingJiChangMsg(IMessageData& body);

    // RankingMessages
    static ResponseResult* getPhbInfo(IMessageData& body);
    // Gives a `LookOverPlayerInfoReceiveInfo` around a `PlayerInfo`, in which the heroes are
    // stored by hero id.
    static ResponseResult* lookOverPlayerInfo(IMessageData& body);

    // RewardMessages
    static ResponseResult* getLoginRewardInfo(IMessageData& body);
    // Entries differ in length: a key string follows only where the flag stands for an item and
    // not for a currency.
    static ResponseResult* getLoginReward(IMessageData& body);
    static ResponseResult* getOnLineRewardMsg(IMessageData& body);
    // The result is a `KavInteger` in milliseconds, whereas `onLineRewardInfo::Time` is in
    // seconds. The two must not be compared without converting one of them.
    static ResponseResult* getOnLineTimeNowMsg(IMessageData& body);
    static ResponseResult* getYaoQianInfo(IMessageData& body);
    static ResponseResult* getYaoQianItem(IMessageData& body);
    static ResponseResult* PanTaoYanTiLi(IMessageData& body);
    // Answers `Msg::BanquetState` with a single number, while `PanTaoYanTiLi` answers
    // `Msg::ClaimBanquet` with a `panTaoYanInfo`.
    static ResponseResult* PanTaoYanChuShiHua(IMessageData& body);
    static ResponseResult* getDailyActivityinfo(IMessageData& body);
    static ResponseResult* getDailyActivityReward(IMessageData& body);

    // LotteryMessages
    static ResponseResult* getChouJiangMsg(IMessageData& body);
    static ResponseResult* getChouJiangCodeTimeMsg(IMessageData& body);

    // ChatMessages
    static ResponseResult* getSiLiaoReturnInfo(IMessageData& body);
    static ResponseResult* getWorldChatReturnInfo(IMessageData& body);
    // Handles `Msg::ChatMessage` (702), a different id from the replies to one's own private (103)
    // and world (104) chat requests above.
    static ResponseResult* getChatMessageInfo(IMessageData& body);
    static ResponseResult* getGuangBoMsg(IMessageData& body);
    static ResponseResult* getGongGaoMsg(IMessageData& body);

    // MailMessages
    static ResponseResult* mailInfoAll(IMessageData& body);
    // Repeats the key of the mail ahead of its contents, so the result can be matched to the
    // claimed mail.
    static ResponseResult* mailReward(IMessageData& body);
    // Reads no list of what was claimed, unlike `mailReward`.
    static ResponseResult* mailRewardAll(IMessageData& body);
    static ResponseResult* newMailTip(IMessageData& body);

    // FriendMessages
    static ResponseResult* friendAddInfo(IMessageData& body);
    static ResponseResult* friendAgreeInfo(IMessageData& body);
    static ResponseResult* friendRefuseInfo(IMessageData& body);
    static ResponseResult* friendDeleteInfo(IMessageData& body);
    static ResponseResult* friendGetFriendListInfo(IMessageData& body);
    static ResponseResult* friendGetFriendApplyListInfo(IMessageData& body);
    static ResponseResult* friendPkInfo(IMessageData& body);
    static ResponseResult* parserFriendGiveTiliMsg(IMessageData& body);

    // ShopMessages
    static ResponseResult* getMysteryInfo(IMessageData& body);
    static ResponseResult* getShopRefreshMsg(IMessageData& body);
    static ResponseResult* getShopBuyMsg(IMessageData& body);
    static ResponseResult* getBuyYuanBaoMsg(IMessageData& body);
    static ResponseResult* getHasPayMoneyMsg(IMessageData& body);
    static ResponseResult* getVipGiftInitMsg(IMessageData& body);
    static ResponseResult* getVipGiftMsg(IMessageData& body);
    static ResponseResult* getBuyTiLiMsg(IMessageData& body);

    // TaskMessages
    static ResponseResult* getTaskList(IMessageData& body);
    // Answers `Msg::TaskListChanged` (902); a request for the list is answered by `getTaskList`
    // under 901.
    static ResponseResult* taskRefresh(IMessageData& body);
    static ResponseResult* taskAwardLinQu(IMessageData& body);
    static ResponseResult* updateGuideInfo(IMessageData& body);

    // DemonMessages
    static ResponseResult* getZhuoYaoXunYaoMsg(IMessageData& body);
    // Answers `Msg::DemonState` (611), while `getZhuoYaoXunYaoMsg` answers `Msg::DemonSearch`
    // (610).
    static ResponseResult* getZhuoYaoChuShiMsg(IMessageData& body);
    static ResponseResult* zhuoYaoFight(IMessageData& body);
    static ResponseResult* YuanBaoZhuoYao(IMessageData& body);
    static ResponseResult* ZhuoYaoReward(IMessageData& body);

    // EscortMessages
    static ResponseResult* XiTianQuJingInit(IMessageData& body);
    static ResponseResult* XiTianQuJingRefresh(IMessageData& body);
    static ResponseResult* XiTianQuJingStart(IMessageData& body);
    static ResponseResult* XiTianQuJingLingQuJIangLi(IMessageData& body);
    static ResponseResult* XiTianQuJingSelecePanelInit(IMessageData& body);
    static ResponseResult* XiTianQuJingLanJie(IMessageData& body);
    static ResponseResult* XiTianQuJingLookPlayer(IMessageData& body);

    // BossMessages
    static ResponseResult* worldBossInitMsg(IMessageData& body);
    static ResponseResult* worldBossFight(IMessageData& body);
    static ResponseResult* worldBossGuWu(IMessageData& body);
    static ResponseResult* worldBossHurtPaiHangMsg(IMessageData& body);
    static ResponseResult* worldBossHurtDeleteColdTime(IMessageData& body);

    // No id leads to these two.
    static ResponseResult* getSmsdInfo(IMessageData& body);
    // Ignores the body and gives null. If a table row pointed here, `checked` would turn each such
    // message into a parser error.
    static ResponseResult* zhengli(IMessageData&) { return nullptr; }

private:
    // Keeps the promise made for `execute`: the parse functions may return null, but nothing
    // passes this point as null or without its id.
    static ResponseResult* checked(Msg id, const IMessageData& body, ResponseResult* parsed);
};

}  // namespace tarno
