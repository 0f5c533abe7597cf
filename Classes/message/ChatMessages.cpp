/*
 * Sends private and world chat and asks for broadcasts and announcements, then reads what comes
 * back. The replies differ in their start: the announcements have a status in front of the record,
 * while chat lines and broadcasts begin with their first field.
 */
#include "message/ChatMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

void ServerMessageSender::sendSiLiaoInfoMessage(SocketConnect* connection, int receiverId,
                                                const std::string& text) {
    request(connection, Msg::PrivateChat, receiverId, text);
}

ResponseResult* ServerMessageParser::getSiLiaoReturnInfo(IMessageData& body) {
    // This reply has no record, whatever its status.
    return failure(body.getInt());
}

void ServerMessageSender::sendWorldChatInfoMessage(SocketConnect* connection, const std::string& text) {
    request(connection, Msg::WorldChat, text);
}

ResponseResult* ServerMessageParser::getWorldChatReturnInfo(IMessageData& body) {
    // The single number is kept as the record's value and isn't judged here, so the caller has to
    // look at it.
    return reply<KavInteger>(body, &KavInteger::setValue);
}

ResponseResult* ServerMessageParser::getChatMessageInfo(IMessageData& body) {
    using R = chatMessageReviveInfo;
    // Sets four of the record's five properties; ReceiverId has no value in the body.
    return reply<R>(body, &R::setType, &R::setSendId, &R::setSenderName, &R::setChatContent);
}

void ServerMessageSender::sendGuangBo(SocketConnect* connection) {
    request(connection, Msg::Broadcast);
}

ResponseResult* ServerMessageParser::getGuangBoMsg(IMessageData& body) {
    using R = guangBoInfo;
    return reply<R>(body, &R::setId, &R::setSplitStr);
}

void ServerMessageSender::sendGongGao(SocketConnect* connection) {
    request(connection, Msg::Announcements);
}

ResponseResult* ServerMessageParser::getGongGaoMsg(IMessageData& body) {
    return statusReply<GongGaoReceiveInfo>(body,
                                           list(&GongGaoReceiveInfo::setTexts, &IMessageData::getString));
}

}  // namespace tarno
