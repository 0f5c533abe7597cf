/*
 * Sends the escort requests and reads their replies: the state, a refresh, the start, the reward,
 * and looking at or intercepting another player's escort. The state reply is the central one, as
 * it gives the counters, a reward that may be waiting and the escorts on the road, whose user ids
 * the look and intercept requests take.
 */
#include "message/EscortMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

// The flag decides how many values follow. A 1 is followed by npc, coin and shengWang; after a 0
// the next value already belongs to the list of escorts, and reading three more would eat into it.
void readWaitingReward(IMessageData& body, QujingInit& state) {
    using R = QujingInit;
    state.setHasReward(body.getInt() != 0);
    if (state.getHasReward()) readInto(body, state, &R::setNpcId, &R::setCoin, &R::setshengWang);
}

}  // namespace

void ServerMessageSender::sendQuJingInit(SocketConnect* connection) {
    request(connection, Msg::EscortState);
}

ResponseResult* ServerMessageParser::XiTianQuJingInit(IMessageData& body) {
    using R = QujingInit;
    using E = QuJingPlayer;
    // The waiting reward has to stay between the counters and the list, as that is its place in
    // the body.
    return statusReply<R>(body, &R::setRestQuJingNum, &R::setHasShuaXinNum, &R::setRestLanJieNum,
                          readWaitingReward,
                          list(&R::setPlayerNum, &R::setPlayersArr,
                               record<E>(&E::setIsMe, seconds(&E::setRestTime), &E::setQujingId,
                                         &E::setUserId, &E::setUserNick)));
}

void ServerMessageSender::sendQuJingRefresh(SocketConnect* connection, int summon) {
    request(connection, Msg::EscortRefresh, summon);
}

ResponseResult* ServerMessageParser::XiTianQuJingRefresh(IMessageData& body) {
    using R = QuJingRefreshInfo;
    // HasShuaXinNum is the same counter as in the state reply and can replace it.
    return statusReply<R>(body, &R::setNewId, &R::setYuanbaoNum, &R::setHasShuaXinNum);
}

void ServerMessageSender::sendQuJingStart(SocketConnect* connection) {
    request(connection, Msg::EscortStart);
}

ResponseResult* ServerMessageParser::XiTianQuJingStart(IMessageData& body) {
    using R = qujingStartInfo;
    // This counts the escorts used today, while the state reply's RestQuJingNum counts those left,
    // so one can't be copied into the other.
    return statusReply<R>(body, &R::setId, &R::setHasQujingNum);
}

void ServerMessageSender::sendQuJingLingQuJiangLi(SocketConnect* connection) {
    request(connection, Msg::ClaimEscortReward);
}

ResponseResult* ServerMessageParser::XiTianQuJingLingQuJIangLi(IMessageData& body) {
    using R = quJingReward;
    // The same three values as a waiting reward, but with no flag in front.
    return statusReply<R>(body, &R::setNpcId, &R::setCoin, &R::setshengWang);
}

void ServerMessageSender::sendQuJingSelectNpcInit(SocketConnect* connection) {
    request(connection, Msg::EscortChoice);
}

ResponseResult* ServerMessageParser::XiTianQuJingSelecePanelInit(IMessageData& body) {
    return statusReply<QuJIngSelectPanelInit>(body, &QuJIngSelectPanelInit::setLastId);
}

void ServerMessageSender::sendQuJingLanJie(SocketConnect* connection, int userId) {
    request(connection, Msg::EscortIntercept, userId);
}

ResponseResult* ServerMessageParser::XiTianQuJingLanJie(IMessageData& body) {
    return statusReply(body);
}

void ServerMessageSender::sendQuJingLookPlayer(SocketConnect* connection, int userId) {
    request(connection, Msg::EscortLookAtPlayer, userId);
}

ResponseResult* ServerMessageParser::XiTianQuJingLookPlayer(IMessageData& body) {
    using R = xitianQuJingLookInfo;
    // The name stands between two numbers, so moving it would make the reader take a string for a
    // number.
    return statusReply<R>(body, &R::setUserId, &R::setLevel, &R::setUserNick, &R::setRoleId, &R::setZhanLi,
                          &R::setBeLanJieNum, &R::setCostCoin);
}

}  // namespace tarno
