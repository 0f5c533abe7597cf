/*
 * Sends the world boss requests and reads their replies, from the event's state through cheering
 * to the damage ranking. The state and the cheer reply both carry the two cheer counters, in the
 * same order, so a screen can refresh them without asking for the state again.
 */
#include "message/BossMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

void ServerMessageSender::sendWorldBossInit(SocketConnect* connection) {
    request(connection, Msg::BossState);
}

ResponseResult* ServerMessageParser::worldBossInitMsg(IMessageData& body) {
    using R = worldBossInitBean;
    // The two times go through seconds, as the record keeps them in seconds, unlike the arena's
    // cooldown. BossLastHp comes last on the wire, apart from BossHp.
    return statusReply<R>(body, &R::setisStart, seconds(&R::setLastTime), &R::setBossHp,
                          seconds(&R::setColdTime), &R::setJinbiGuwuCishu, &R::setyuanbaoGuwuCishu,
                          &R::setBossLastHp);
}

void ServerMessageSender::sendWorldBossFight(SocketConnect* connection) {
    request(connection, Msg::BossFight);
}

ResponseResult* ServerMessageParser::worldBossFight(IMessageData& body) {
    return statusReply(body);
}

void ServerMessageSender::sendWorldBossGuWu(SocketConnect* connection, int withYuanbao) {
    request(connection, Msg::BossCheer, withYuanbao);
}

ResponseResult* ServerMessageParser::worldBossGuWu(IMessageData& body) {
    using R = worldBossGuWuInfo;
    return statusReply<R>(body, &R::setJinbiGuwuCishu, &R::setyuanbaoGuwuCishu);
}

void ServerMessageSender::sendWorldBossHurtPaiHang(SocketConnect* connection) {
    request(connection, Msg::BossRanking);
}

ResponseResult* ServerMessageParser::worldBossHurtPaiHangMsg(IMessageData& body) {
    using R = worldBossHurtPaiHangInfo;
    using E = hurtPlayer;
    // A row is read as id, name, damage, which is not the order in which hurtPlayer declares them.
    return statusReply<R>(body, &R::setMyPaiMing, &R::setMyHurt,
                          list(&R::setPlayerArr, record<E>(&E::setPlayerId, &E::setNick, &E::setPlayerHurt)));
}

void ServerMessageSender::sendWorldBossDeleColdTime(SocketConnect* connection) {
    request(connection, Msg::ClearBossCooldown);
}

ResponseResult* ServerMessageParser::worldBossHurtDeleteColdTime(IMessageData& body) {
    return numberReply(body);
}

}  // namespace tarno
