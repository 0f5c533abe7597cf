/*
 * Turns a parsed record into one line of text, so that a test can compare a whole tree of objects
 * with a single string. showFields looks up the record's exact class in a table of small
 * functions; each joins that class's values in a fixed order. The show overloads write one value
 * each and call showFields again for nested records, so lists, maps and records unfold to any
 * depth. The order of values in a table row is part of the expected texts, so changing it means
 * changing the tests' strings.
 */
#include "tests/message/Notation.h"

#include <map>
#include <typeindex>

#include "message/AccountMessages.h"
#include "message/ArenaMessages.h"
#include "message/BossMessages.h"
#include "message/CampaignMessages.h"
#include "message/ChatMessages.h"
#include "message/DemonMessages.h"
#include "message/EscortMessages.h"
#include "message/FightMessages.h"
#include "message/FriendMessages.h"
#include "message/HeroMessages.h"
#include "message/ItemMessages.h"
#include "message/LotteryMessages.h"
#include "message/RankingMessages.h"
#include "message/RewardMessages.h"
#include "message/ShopMessages.h"
#include "tests/message/Notation.h"

namespace tarno {
namespace {

// Numbers must arrive as int, or as a type that promotes to it. A long would fit this overload and
// the bool one equally well, and the call would not compile.
std::string show(int number) {
    return std::to_string(number);
}
// Words keep a flag apart from the numbers 0 and 1, so a getter that changes between bool and int
// changes the text.
std::string show(bool flag) {
    return flag ? "true" : "false";
}
// The leading apostrophe tells the text '7 from the number 7 and leaves a visible mark for an
// empty text. A string also has begin(), but this plain function is preferred to the list
// template, so it is not split into characters.
std::string show(const std::string& text) {
    return "'" + text;
}
// Station before hero, so hero 201 at station 3 is 3:201. A hero id of 0 is written too, as in
// 1:0.
std::string show(const Formation::Entry& entry) {
    return show(entry.station) + ":" + show(entry.heroId);
}

// Wraps a nested record in parentheses, which keeps its values apart from those of the record
// around it. A null pointer gives (), because showFields returns nothing for it; that is how a
// lost fight shows its drop.
template <class Record>
std::string show(Record* record) {
    return "(" + support::showFields(record) + ")";
}

// Unwraps the smart pointer so that both pointer kinds print alike. Template deduction does not
// look through a RefPtr, so the overload above would not take it by itself.
template <class Record>
std::string show(const RefPtr<Record>& record) {
    return show(record.get());
}

// Takes map entries, recognized by their second member. A weapon in slot 1 becomes 1:(piece 60 4
// 'w), with the value shown by whichever overload fits it.
template <class Entry>
requires requires(Entry entry) {
    entry.second;
}
std::string show(const Entry& entry) {
    return show(entry.first) + ":" + show(entry.second);
}

// Takes whatever has begin(), so vectors, dictionaries and arrays of records share one form. The
// brackets stay when there are no entries, so an empty list reads [] and cannot be confused with a
// null record's ().
template <class List>
requires requires(List list) {
    list.begin();
}
std::string show(const List& list) {
    std::string text;
    // Entries keep the container's own order, which the tests rely on: [3:201 1:0] is not sorted.
    // Overloads for plain and standard types have to be declared above this template, since a call
    // made inside it finds later ones only through the namespaces of its argument's type.
    for (const auto& entry : list) text += (text.empty() ? "" : " ") + show(entry);
    return "[" + text + "]";
}

/// Values that have been shown already.
struct Shown {
    std::string text;
};
// Passes finished text through without an apostrophe. A bare string literal would pick the pointer
// overload instead and fail to compile, which is why fixed words are wrapped in Shown too.
std::string show(const Shown& shown) {
    return shown.text;
}

// Shows its arguments from left to right with one space between them; the comma fold guarantees
// that order. The number 5, the flag true and the text x give 5 true 'x. The space goes in front
// of a value once something has been written, so there is none at either end.
template <class... Values>
std::string join(const Values&... values) {
    std::string text;
    ((text += (text.empty() ? "" : " ") + show(values)), ...);
    return text;
}

// Writes the five values that the ranking and friend rows share, ready to be followed by their
// own. A player sent as 7 2 'Ann 30 gives 7 2 'Ann 30 1, where the last 1 is the VIP level and is
// not in the body. Returning Shown rather than a string keeps join from putting an apostrophe
// before the whole group.
Shown player(const PlayerBean& r) {
    return {join(r.getUserId(), r.getRoleType(), r.getName(), r.getGrade(), r.getVipLevel())};
}

// Makes one table entry: the class as the key and a function that casts to it and joins the listed
// values. The values are written in terms of r, which the macro declares. The cast holds because
// the function is found under the record's exact class. The lambda captures nothing and so
// converts to a plain function pointer. The attribute is for rows that do not use r, such as the
// one that prints done.
#define FIELDS(Class, ...)                                                      \
    {                                                                           \
        typeid(Class), [](const Ref& record) {                                  \
            [[maybe_unused]] const auto& r = static_cast<const Class&>(record); \
            return join(__VA_ARGS__);                                           \
        }                                                                       \
    }

// Keys are exact classes, so a derived class needs its own row even when its base has one. If a
// class were listed twice, the map would keep the first row and ignore the second. Values stand in
// the order the tests expect, not in the order of the body: a sign-in body sends the package size
// in the middle of the role's values, but the row puts it before the role. Paged lists print the
// page's total first and then its entries, so a total that disagrees with the list can be seen.
const std::map<std::type_index, std::string (*)(const Ref&)> kFields{
    FIELDS(KavInteger, r.getValue()),
    FIELDS(SuccessReceiveInfo, Shown{"done"}),
    FIELDS(SimpleReceiveInfo, r.getValue()),
    FIELDS(NormalItem, r.getId(), r.getNum(), r.getKey()),
    FIELDS(EquipItem, r.getId(), r.getValue(), r.getKey()),
    FIELDS(FaBaoItem, r.getId(), r.getValue(), r.getKey(), r.getIsJieFeng()),
    FIELDS(DropInfo, r.getExp(), r.getGold(), r.getDropItemNum(), r.getDropItemArr()),
    FIELDS(TaskInfoBean, r.getTaskId(), r.getTaskState()),
    FIELDS(HeroInfo, r.getHeroId(), r.getHeroType(), r.getExp(), r.level, r.getOldHeroGrade(), r.getSkillId(),
           r.getEquipDic()),
    FIELDS(RoleInfo, r.getHeroId(), r.getHeroType(), r.getFeskid(), r.getUserNick(), r.getExp(), r.level,
           r.getOldHeroGrade(), r.getRoleId(), r.getSkillId(), r.getEquipDic()),
    FIELDS(userVipPrivilateInfo, r.getVipLevel(), r.getBuyTiLiNum(), r.getJingjichangNum()),
    FIELDS(LoginReceiveInfo, r.getUserId(), r.getVipInfo(), r.getPackageNum(), r.getRoleInfo(),
           r.getUserHeros(), r.getUserPos(), r.getUserItem(), r.getMissionDic(), r.getMissionTiaozhanNumDic(),
           r.getTaskList(), r.getGuideDic(), r.getGold(), r.getYuanbao(), r.getTili(), r.getMaxTili(),
           r.getShengwanZhi(), r.getshengwanBi(), r.getOmLineRewardIndex(), r.getOnLineTime()),
    FIELDS(CreateReceiveInfo, r.getHeroName(), r.getRoleType(), r.getTaskList()),
    FIELDS(EditTeamReceiveInfo, r.getTeamMemNum(), r.getPosMap()),
    FIELDS(SetLeaderReceiveInfo, r.getLeaderId()),
    FIELDS(HitInfo, r.getIsMiss(), r.getIsCurt(), r.getIsPry(), r.getBlood()),
    FIELDS(BufferInfo, r.getBufferNum(), r.getBufferArr()),
    FIELDS(AddBloodInfo, r.getBlood()),
    FIELDS(FightMsg, r.getFightHeroKey(), r.getType(), r.getChildFightDic()),
    FIELDS(FightHeroReceiveInfo, r.getHeroKey(), r.getTeamId(), r.getPosition(), r.getFbId(), r.getIsRole(),
           r.getRoleId(), r.getRoleName(), r.getHeroId(), r.getHeroGrade(), r.getMaxHp()),
    FIELDS(FightMsgReceiveInfo, r.getAttackKey(), r.getBloodOffset(), r.getDisappearBufferInfo(),
           r.getSkillId(), r.getIsHasAttack(), r.getIsLianJi(), r.getSkillHurtType(), r.getFightMsgNum(),
           r.getFightMsgArr()),
    FIELDS(FightReceiveInfo, r.getMyZhanLi(), r.getEnemyZhanLi(), r.getHeroNum(), r.getHeroArr(),
           r.getFightRound(), r.getFightRoundData(), r.getStarNum(), r.getIsVictory(), r.getDropInfo(),
           r.getUserHeroNum(), r.getUserHeroBloodDic(), r.getBossMaxHp(), r.getBossCurrHp()),
    FIELDS(AutoFightHeroReceiveInfo, r.getHeroKey(), r.getTeamId(), r.getPosition(), r.getFbId(),
           r.getFbMapSkillId(), r.getFbTriggerProbability(), r.getIsRole(), r.getRoleId(), r.getRoleName(),
           r.getHeroId(), r.getHeroGrade(), r.getHp(), r.getSkillId(), r.getAtk(), r.getDef(), r.getCrt(),
           r.getTny(), r.getHit(), r.getEva(), r.getPry()),
    FIELDS(AutoFightReceiveInfo, r.getAttackerZhanLi(), r.getDefenderZhanLi(), r.getHeroNum(),
           r.getHeroArr()),
    FIELDS(AutoFightEndReceiveInfo, r.getDropInfo()),
    FIELDS(EatJingYanDan, r.getItemKey(), r.getItemID(), r.getItemNum(), r.getHeroId(), r.getHeroGetExp()),
    FIELDS(fabaojiefengInfo, r.getKey(), r.getId(), r.getNum(), r.getGoldNum(), r.getFabaoKey()),
    FIELDS(SkillUpgradeReceiveInfo, r.getHeroId(), r.getNewSkillId(), r.getConsumeItemKey(),
           r.getConsumeItemId(), r.getConsumeItemNum(), r.getConsumeCoinNum()),
    FIELDS(WeaponAddReceiveInfo, r.getHeroId(), r.getWeaponKey()),
    FIELDS(WeaponRemoveReceiveInfo, r.getHeroId(), r.getWeaponKey()),
    FIELDS(ItemSellReceiveInfo, r.getItemKey(), r.getGetCoin()),
    FIELDS(BeiBaoSizeChangeReceiveInfo, r.getGeZiNum(), r.getConsumeCoin(), r.getConsumeYuanbao()),
    FIELDS(QiangHuaReviveInfo, r.getItemKey(), r.getItemId(), r.getCailiaoKey(), r.getCailiaoId(),
           r.getCailiaoNum(), r.getCoinNum(), r.getNewValue(), r.getNewColdTime(), r.getNewYuanBaoNum()),
    FIELDS(LianHuaReceiveInfo, r.getItemArr()),
    FIELDS(oneKeyZhuangBeiReciveInfo, r.getHeroId(), r.getItemNum(), r.getKeyArr()),
    FIELDS(MysteryReceiveInfo, r.getType(), r.getHeroInfo(), r.getItemInfo(), r.getPrestigeCoinCost()),
    FIELDS(HeChengFaBaoReceiveInfo, r.getTypeNum(), r.getConsumeArray(), r.getNewItemkey(), r.getNewItemId(),
           r.getNewItemNum()),
    FIELDS(RaidReceiveInfo, r.getBigMap(), r.getMissionMap()),
    FIELDS(JingJiChangEnemy, r.getGrade(), r.getNick(), r.getid(), r.getPaiMing(), r.getZhanLi()),
    FIELDS(jiangjichangReward, r.getRewardTag(), r.getRewardNum()),
    FIELDS(JingJiChangInfo, r.getWinNum(), r.getTotalNum(), r.getTodayRestNum(), r.getColdTime(),
           r.getPaiMing(), r.getLianshengNum(), r.getEnemyNum(), r.getEnemyArray(), r.getJiangliArr()),
    FIELDS(SaoDangRecieveInfo, r.getDropInfo()),
    FIELDS(LvPHBean, player(r), r.getRanking(), r.getZhanli()),
    FIELDS(ZlPhBean, player(r), r.getRanking(), r.getZhanli()),
    FIELDS(DsPHBean, player(r), r.getRanking(), r.getVictoryCount(), r.getPkTotalCount()),
    FIELDS(SwPHBean, player(r), r.getRanking(), r.getSwz()),
    FIELDS(PHLevReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(PHZlReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(PHDsReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(PHSwReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(PlayerInfo, r.getUserId(), r.getRoleInfo(), r.getUserHeros()),
    FIELDS(LookOverPlayerInfoReceiveInfo, r.getLookOverPlayerInfo()),
    FIELDS(LoginRewardInfo, r.getisGet(), r.getLoginDay()),
    FIELDS(RewardItem, r.getItemFlag(), r.getItemNum(), r.getItemKey()),
    FIELDS(LoginRewardItem, r.getIsGet(), r.getDay(), r.getNum(), r.getItemArr()),
    FIELDS(onLineRewardInfo, r.getId(), r.getTime(), r.getGold(), r.getYuanBao(), r.getShengWang(),
           r.getTiLi(), r.getDropItemArr()),
    FIELDS(YaoQianShuInfo, r.getCurrentTimes()),
    FIELDS(YaoQianShuItem, r.getGetGold(), r.getYuanBaoNums(), r.getTimes()),
    FIELDS(panTaoYanInfo, r.getTiLiNum(), r.getCanLingQu()),
    FIELDS(chouJiangInfo, r.getType(), r.getCost(), r.getHeroOrItem(), r.getResult(), r.getHeroInfo(),
           r.getHunPoArr(), r.getItem()),
    FIELDS(choujiangColdInfo, r.getMianfeicishu(), r.getTongCodeTime(), r.getYinCodeTime(),
           r.getJinCodeTime()),
    FIELDS(DailyInfoGet, r.getTaskId(), r.getIsFinish(), r.getTimes()),
    FIELDS(DailyInfo, r.getTaskNum(), r.getTaskInfo()),
    FIELDS(DailyReward, r.getExpNum(), r.getRewardNum(), r.getRewardInfo()),
    FIELDS(chatMessageReviveInfo, r.getType(), r.getSendId(), r.getSenderName(), r.getChatContent()),
    FIELDS(guangBoInfo, r.getId(), r.getSplitStr()),
    FIELDS(GongGaoReceiveInfo, r.getTexts()),
    FIELDS(mailRewardItem, r.getKey(), r.getMailId(), r.getSenderID(), r.getSendName(), r.getSendTime(),
           r.getExtraContent(), r.getRewardNum(), r.getItemArr()),
    FIELDS(mailInfo, r.getMailNum(), r.getItemArr()),
    FIELDS(mailGetRewardItem, r.getMailKey(), r.getRewardNum(), r.getItemArr()),
    FIELDS(FriendApplyBean, player(r), r.getZhanli()),
    FIELDS(FriendBean, player(r), r.getZhanli(), r.getIsOnline(), r.getIsGiveTiliFlag()),
    FIELDS(GetFriendListReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(GetFriendApplyListReceiveInfo, r.getListPage()->getTotalNum(), r.getListPage()->getListDataArr()),
    FIELDS(shopGoods, r.getIsSellout(), r.getgoodsId()),
    FIELDS(shopRefreshInfo, r.getCost(), r.getGoodsArr(), r.getTimeNow()),
    FIELDS(shopBuyInfo, r.getIdInShop(), r.getKey(), r.getIdInItem(), r.getItemNum(), r.getCostType(),
           r.getCostNum()),
    FIELDS(chongzhiBean, r.getId(), r.getMyVipLevel(), r.getMyPayMoney()),
    FIELDS(LookMyVipPay, r.getMyVipLevel(), r.getMyPayMoney()),
    FIELDS(buyTiLiReceiveInfo, r.getYuanbao(), r.getTiLi()),
    FIELDS(VipGiftInitReceiveInfo, r.getClaimedIds()),
    FIELDS(getVipGiftInfo, r.getGoldNum(), r.getYuanbaoNum(), r.getShengwangNum(), r.getTiliNum(),
           r.getitemArr()),
    FIELDS(GetTaskListReceiveInfo, r.getTaskNum(), r.getTaskArray()),
    FIELDS(TaskAwardBean, r.getExp(), r.getMoney(), r.getShengWang(), r.getShengWangBi(), r.getItemArray()),
    FIELDS(TaskAwardReceiveInfo, r.getTaskAwardBean()),
    FIELDS(zhuoyaoXunYao, r.getId(), r.getZhanLi()),
    FIELDS(zhuoyaoChuShiInfo, r.getXunyaoNum(), r.getZhuoyaoNum(), r.getyaopoNum(), r.getLastYaoId(),
           r.getLastYaoZhanLi()),
    FIELDS(zhuoyaoRewardInfo, r.getId(), r.getCostYaoPo(), r.getGold(), r.getYuanBao(), r.getShengWang(),
           r.getTiLi(), r.getDropItemArr()),
    FIELDS(QuJingPlayer, r.getIsMe(), r.getRestTime(), r.getQujingId(), r.getUserId(), r.getUserNick()),
    FIELDS(QujingInit, r.getRestQuJingNum(), r.getHasShuaXinNum(), r.getRestLanJieNum(), r.getHasReward(),
           r.getNpcId(), r.getCoin(), r.getshengWang(), r.getPlayerNum(), r.getPlayersArr()),
    FIELDS(QuJingRefreshInfo, r.getNewId(), r.getYuanbaoNum(), r.getHasShuaXinNum()),
    FIELDS(QuJIngSelectPanelInit, r.getLastId()),
    FIELDS(qujingStartInfo, r.getId(), r.getHasQujingNum()),
    FIELDS(xitianQuJingLookInfo, r.getUserId(), r.getLevel(), r.getUserNick(), r.getRoleId(), r.getZhanLi(),
           r.getBeLanJieNum(), r.getCostCoin()),
    FIELDS(quJingReward, r.getNpcId(), r.getCoin(), r.getshengWang()),
    FIELDS(worldBossInitBean, r.getisStart(), r.getLastTime(), r.getBossHp(), r.getColdTime(),
           r.getJinbiGuwuCishu(), r.getyuanbaoGuwuCishu(), r.getBossLastHp()),
    FIELDS(worldBossGuWuInfo, r.getJinbiGuwuCishu(), r.getyuanbaoGuwuCishu()),
    FIELDS(hurtPlayer, r.getPlayerId(), r.getNick(), r.getPlayerHurt()),
    FIELDS(worldBossHurtPaiHangInfo, r.getMyPaiMing(), r.getMyHurt(), r.getPlayerArr()),
};

}  // namespace
}  // namespace tarno

// Gives the values without outer parentheses; show adds those for nested records, so a top-level
// success reads done and not (done). A class with no row makes at() throw std::out_of_range, which
// fails the test instead of passing with an empty text.
std::string support::showFields(const engine::Ref* record) {
    // Comes first because typeid on a dereferenced null pointer throws std::bad_typeid.
    if (!record) return "";
    // An item's class matters, and its fields alone would not show it.
    const bool isPiece = typeid(*record) == typeid(tarno::EquipItem);
    // Stacks and weapons both print id, number and key, so the prefix is what separates 50 7 's
    // from piece 60 4 'w. The comparison is with the exact class: an artifact gets no prefix and
    // is recognized by its fourth value, the flag in 70 3 'f false.
    return (isPiece ? "piece " : "") + tarno::kFields.at(typeid(*record))(*record);
}
