/*
 * Sends the mailbox requests and turns the bodies that answer them into records. Each parser lists
 * its setters and readers in the order of the body's values, so swapping two arguments puts values
 * into the wrong fields. Claiming all mail and the new-mail push are parsed without a record type.
 */
#include "message/MailMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

RefPtr<NormalItem> readAttachment(IMessageData& body) {
    // The id is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. With two `getInt` calls inside `makeStack`, a body of 7, 3 could
    // arrive as (7, 3) or as (3, 7).
    const int id = body.getInt();
    return makeStack(id, body.getInt());
}

}  // namespace

void ServerMessageSender::sendMailInfo(SocketConnect* connection) {
    request(connection, Msg::MailList);
}

ResponseResult* ServerMessageParser::mailInfoAll(IMessageData& body) {
    using R = mailInfo;
    using E = mailRewardItem;
    return statusReply<R>(
        body, list(&R::setMailNum, &R::setItemArr,
                   record<E>(&E::setKey, &E::setMailId, &E::setSenderID, &E::setSendName, &E::setSendTime,
                             &E::setExtraContent, list(&E::setItemArr, readAttachment))));
}

void ServerMessageSender::sendMailReward(SocketConnect* connection, const std::string& mailKey) {
    request(connection, Msg::ClaimMail, mailKey);
}

ResponseResult* ServerMessageParser::mailReward(IMessageData& body) {
    using R = mailGetRewardItem;
    return statusReply<R>(body, &R::setMailKey, list(&R::setRewardNum, &R::setItemArr, readClaimedReward));
}

void ServerMessageSender::sendMailRewardAll(SocketConnect* connection) {
    request(connection, Msg::ClaimAllMail);
}

ResponseResult* ServerMessageParser::mailRewardAll(IMessageData& body) {
    return statusReply(body);
}

ResponseResult* ServerMessageParser::newMailTip(IMessageData& body) {
    return statusReply(body);
}

}  // namespace tarno
