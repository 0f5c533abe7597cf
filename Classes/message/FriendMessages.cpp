/*
 * Sends the friend requests and reads their replies. A send function writes at most one user id
 * after the message id, and its parse counterpart takes fields off the body in the order in which
 * its setters are listed, so that order is the wire format. Replies to an action begin with a
 * status; the two lists come without one and count as success once read. Nothing is kept here
 * between a request and its reply.
 */
#include "message/FriendMessages.h"

#include "message/Layout.h"
#include "message/ServerMessageUtils.h"

namespace tarno {
using namespace layout;

namespace {

// Takes the user id only after status 1. With any other status the rest of the body stays unread
// and the result carries the error text.
ResponseResult* userIdReply(IMessageData& body) {
    return statusReply<SimpleReceiveInfo>(body, &SimpleReceiveInfo::setValue);
}

// Converts the wire's number before the setter sees it, which is why the list below wraps it in
// `field`.
int readGivenFlag(IMessageData& body) {
    return ServerMessageUtils::convertFriendGiveTiliFlag(body.getInt());
}

}  // namespace

void ServerMessageSender::sendAddFriendMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::AddFriend, userId);
}

ResponseResult* ServerMessageParser::friendAddInfo(IMessageData& body) {
    return userIdReply(body);
}

void ServerMessageSender::sendAgreeFriendApplyMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::AcceptFriend, userId);
}

ResponseResult* ServerMessageParser::friendAgreeInfo(IMessageData& body) {
    return userIdReply(body);
}

void ServerMessageSender::sendRefuseFriendApplyMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::RefuseFriend, userId);
}

ResponseResult* ServerMessageParser::friendRefuseInfo(IMessageData& body) {
    return userIdReply(body);
}

void ServerMessageSender::sendDeleteFriendMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::DeleteFriend, userId);
}

ResponseResult* ServerMessageParser::friendDeleteInfo(IMessageData& body) {
    return userIdReply(body);
}

void ServerMessageSender::sendGetFriendListMessage(SocketConnect* connection) {
    request(connection, Msg::FriendList);
}

ResponseResult* ServerMessageParser::friendGetFriendListInfo(IMessageData& body) {
    using R = GetFriendListReceiveInfo;
    using E = FriendBean;
    // `readPlayer` takes the first four values of an entry and the rest take three, so each friend
    // is seven values long. A setter added, dropped or moved here shifts every later read.
    return reply<R>(body,
                    field(&R::setListPage, page<E>(record<E>(readPlayer, &E::setZhanli, &E::setIsOnline,
                                                             field(&E::setIsGiveTiliFlag, readGivenFlag)))));
}

void ServerMessageSender::sendGetFriendApplyListMessage(SocketConnect* connection) {
    request(connection, Msg::FriendRequests);
}

ResponseResult* ServerMessageParser::friendGetFriendApplyListInfo(IMessageData& body) {
    using R = GetFriendApplyListReceiveInfo;
    using E = FriendApplyBean;
    // The same head as in the friend list, but an entry ends after `setZhanli`, at five values.
    return reply<R>(body, field(&R::setListPage, page<E>(record<E>(readPlayer, &E::setZhanli))));
}

void ServerMessageSender::sendFriendPkMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::Duel, userId);
}

ResponseResult* ServerMessageParser::friendPkInfo(IMessageData& body) {
    // Reads the status alone; success yields the default `SuccessReceiveInfo`.
    return statusReply(body);
}

void ServerMessageSender::sendFriendGiveTiliMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::GiveStamina, userId);
}

ResponseResult* ServerMessageParser::parserFriendGiveTiliMsg(IMessageData& body) {
    return userIdReply(body);
}

}  // namespace tarno
