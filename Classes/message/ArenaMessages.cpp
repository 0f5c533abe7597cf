/*
 * Asks for the arena's state, a challenge or the end of the cooldown, and reads the answers. A
 * challenge names its opponent by the rank that the state reply listed, so the state has to be
 * fetched first.
 */
#include "message/ArenaMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

void ServerMessageSender::sendJingJiChangMessage(SocketConnect* connection) {
    request(connection, Msg::ArenaState);
}

ResponseResult* ServerMessageParser::getJingJiChangInfo(IMessageData& body) {
    using R = JingJiChangInfo;
    using E = JingJiChangEnemy;
    using P = jiangjichangReward;
    const auto enemy = record<E>(&E::setGrade, &E::setNick, &E::setid, &E::setPaiMing, &E::setZhanLi);
    const auto prize = record<P>(&P::setRewardTag, &P::setRewardNum);
    // The opponents' list has two setters and so keeps its count in EnemyNum beside the array,
    // while the prizes keep the array alone. ColdTime is stored as it comes, in milliseconds.
    return statusReply<R>(body, &R::setWinNum, &R::setTotalNum, &R::setTodayRestNum, &R::setColdTime,
                          &R::setPaiMing, &R::setLianshengNum,
                          list(&R::setEnemyNum, &R::setEnemyArray, enemy), list(&R::setJiangliArr, prize));
}

void ServerMessageSender::sendJingJiChangFightMessage(SocketConnect* connection, int opponentRank) {
    request(connection, Msg::ArenaFight, opponentRank);
}

ResponseResult* ServerMessageParser::jingjichangFight(IMessageData& body) {
    return statusReply(body);
}

void ServerMessageSender::sendDeleteColdTimeJingJiChang(SocketConnect* connection) {
    request(connection, Msg::ClearArenaCooldown);
}

ResponseResult* ServerMessageParser::getDeleteColdTimeJingJiChangMsg(IMessageData& body) {
    return numberReply(body);
}

}  // namespace tarno
