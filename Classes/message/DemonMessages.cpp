/*
 * Runs the demon hunt's messages: searching, fighting, catching for yuanbao and claiming rewards.
 * The state reply varies in length, as a waiting demon adds a value.
 */
#include "message/DemonMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

// The power follows only if a demon waits. With id 7 the next value is its power; with id 0
// reading ends there and LastYaoZhanLi is left untouched.
void readDemonFound(IMessageData& body, zhuoyaoChuShiInfo& state) {
    state.setLastYaoId(body.getInt());
    if (state.getLastYaoId() != 0) state.setLastYaoZhanLi(body.getInt());
}

}  // namespace

void ServerMessageSender::sendZhuoYaoXunYao(SocketConnect* connection, int paid) {
    request(connection, Msg::DemonSearch, paid);
}

ResponseResult* ServerMessageParser::getZhuoYaoXunYaoMsg(IMessageData& body) {
    using R = zhuoyaoXunYao;
    return statusReply<R>(body, &R::setId, &R::setZhanLi);
}

void ServerMessageSender::sendZhuoYaoChushihua(SocketConnect* connection) {
    request(connection, Msg::DemonState);
}

ResponseResult* ServerMessageParser::getZhuoYaoChuShiMsg(IMessageData& body) {
    using R = zhuoyaoChuShiInfo;
    return statusReply<R>(body, &R::setXunyaoNum, &R::setZhuoyaoNum, &R::setyaopoNum, readDemonFound);
}

void ServerMessageSender::sendZhuoYaoFight(SocketConnect* connection) {
    request(connection, Msg::DemonFight);
}

ResponseResult* ServerMessageParser::zhuoYaoFight(IMessageData& body) {
    return statusReply(body);
}

void ServerMessageSender::sendYanBaoZhuoYao(SocketConnect* connection, int demonId) {
    request(connection, Msg::DemonCatchForYuanbao, demonId);
}

ResponseResult* ServerMessageParser::YuanBaoZhuoYao(IMessageData& body) {
    // The reply has the same two-number layout as a search, so the same reader and record serve.
    // Here Id holds the gold and ZhanLi the souls won, so the caller must know which request was
    // answered.
    return getZhuoYaoXunYaoMsg(body);
}

void ServerMessageSender::sendZhuoYaoGetReward(SocketConnect* connection, int slot) {
    request(connection, Msg::ClaimDemonReward, slot);
}

ResponseResult* ServerMessageParser::ZhuoYaoReward(IMessageData& body) {
    using R = zhuoyaoRewardInfo;
    // The id and the price in souls come before the rewards, which readRewardList puts into the
    // RewardList base.
    return statusReply<R>(body, &R::setId, &R::setCostYaoPo, readRewardList);
}

}  // namespace tarno
