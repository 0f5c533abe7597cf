/*
 * Sends the requests for login, online, money tree, banquet and daily task rewards, and parses
 * their replies. The parsers are lists of setters and small readers that follow the order of the
 * body. The readers above them handle values that need converting, or that are present only when
 * an earlier value says so.
 */
#include "message/RewardMessages.h"

#include "message/Layout.h"
#include "message/ServerMessageUtils.h"

namespace tarno {
using namespace layout;

namespace {

// `LoginRewardItem` keeps its flag as a bool, so the number is converted here.
// `LoginRewardInfo::isGet` is passed straight to its setter and stays an int.
bool readClaimedFlag(IMessageData& body) {
    return ServerMessageUtils::isTrue(body.getInt());
}

// Unlike in the other reward lists, every flag that is no currency has a key here, -1 included.
void readKeyOfItem(IMessageData& body, RewardItem& entry) {
    // The flag decides whether a string follows at all, so it must already be set on `entry`.
    // Reading a key that is not there, or skipping one that is, would shift every value after it.
    if (ServerMessageUtils::itemFlagIsMapItem(entry.getItemFlag())) entry.setItemKey(body.getString());
}

// The body holds a long but `KavInteger` holds an int. Values up to 2147483647 keep their meaning,
// which is about 24 days of milliseconds.
int readMilliseconds(IMessageData& body) {
    return static_cast<int>(body.getLong());
}

}  // namespace

void ServerMessageSender::sendLoginRewardInfo(SocketConnect* connection) {
    request(connection, Msg::LoginRewardState);
}

ResponseResult* ServerMessageParser::getLoginRewardInfo(IMessageData& body) {
    using R = LoginRewardInfo;
    return statusReply<R>(body, &R::setisGet, &R::setLoginDay);
}

void ServerMessageSender::sendLoginReward(SocketConnect* connection, int day) {
    request(connection, Msg::ClaimLoginReward, day);
}

ResponseResult* ServerMessageParser::getLoginReward(IMessageData& body) {
    using R = LoginRewardItem;
    using E = RewardItem;
    // `readKeyOfItem` has to stay behind `setItemFlag`, because it asks the half-filled entry for
    // its flag. An item is read as flag, number, key; a currency as flag, number.
    return statusReply<R>(
        body, field(&R::setIsGet, readClaimedFlag), &R::setDay,
        list(&R::setNum, &R::setItemArr, record<E>(&E::setItemFlag, &E::setItemNum, readKeyOfItem)));
}

void ServerMessageSender::sendOnLineReward(SocketConnect* connection) {
    request(connection, Msg::ClaimOnlineReward);
}

ResponseResult* ServerMessageParser::getOnLineRewardMsg(IMessageData& body) {
    using R = onLineRewardInfo;
    // `onLineRewardInfo` derives from `RewardList`, which gives it the currency and item fields
    // beside `Id` and `Time`. The time goes through `seconds` here, while `getOnLineTimeNowMsg`
    // stores its value unconverted.
    return statusReply<R>(body, &R::setId, seconds(&R::setTime), readRewardList);
}

void ServerMessageSender::sendgetOnLineTime(SocketConnect* connection) {
    request(connection, Msg::OnlineTime);
}

ResponseResult* ServerMessageParser::getOnLineTimeNowMsg(IMessageData& body) {
    return statusReply<KavInteger>(body, field(&KavInteger::setValue, readMilliseconds));
}

void ServerMessageSender::sendYaoQianInfo(SocketConnect* connection) {
    request(connection, Msg::MoneyTreeState);
}

ResponseResult* ServerMessageParser::getYaoQianInfo(IMessageData& body) {
    return statusReply<YaoQianShuInfo>(body, &YaoQianShuInfo::setCurrentTimes);
}

void ServerMessageSender::sendYaoQianShu(SocketConnect* connection) {
    request(connection, Msg::ShakeMoneyTree);
}

ResponseResult* ServerMessageParser::getYaoQianItem(IMessageData& body) {
    using R = YaoQianShuItem;
    return statusReply<R>(body, &R::setGetGold, &R::setYuanBaoNums, &R::setTimes);
}

void ServerMessageSender::sendPanTaoTanLingTiLi(SocketConnect* connection) {
    request(connection, Msg::ClaimBanquet);
}

ResponseResult* ServerMessageParser::PanTaoYanTiLi(IMessageData& body) {
    using R = panTaoYanInfo;
    return statusReply<R>(body, &R::setTiLiNum, &R::setCanLingQu);
}

void ServerMessageSender::sendPanTaoTanChuShiHua(SocketConnect* connection) {
    request(connection, Msg::BanquetState);
}

ResponseResult* ServerMessageParser::PanTaoYanChuShiHua(IMessageData& body) {
    // Unlike the claim above, this reply is one number and fills no `panTaoYanInfo`.
    return numberReply(body);
}

void ServerMessageSender::sendDailyActivityInfo(SocketConnect* connection) {
    request(connection, Msg::DailyActivityState);
}

ResponseResult* ServerMessageParser::getDailyActivityinfo(IMessageData& body) {
    using R = DailyInfo;
    using E = DailyInfoGet;
    // `IsFinish` is stored as the number sent, to be compared with `DailyInfoGet::kOpen`,
    // `kClaimable` and `kClaimed`.
    return statusReply<R>(
        body, list(&R::setTaskNum, &R::setTaskInfo, record<E>(&E::setTaskId, &E::setIsFinish, &E::setTimes)));
}

void ServerMessageSender::sendDailyActivityReward(SocketConnect* connection, int taskId) {
    request(connection, Msg::ClaimDailyActivity, taskId);
}

ResponseResult* ServerMessageParser::getDailyActivityReward(IMessageData& body) {
    using R = DailyReward;
    // The experience stands ahead of the list and is not one of its entries. `readClaimedReward`
    // also reads the entries of a claimed mail, so a change to that layout affects both replies.
    return statusReply<R>(body, &R::setExpNum, list(&R::setRewardNum, &R::setRewardInfo, readClaimedReward));
}

}  // namespace tarno
