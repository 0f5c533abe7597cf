/*
 * Sends the requests that act on the bag and its items, and reads their replies: unsealing,
 * selling, adding slots, strengthening and composing. A request names its item by key, except
 * composing, which sends a recipe id. Replies start with a status, apart from the one that asks
 * for the strengthening cooldown. Setters are listed in wire order.
 */
#include "message/ItemMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

void ServerMessageSender::sendFabaiJiefengMsg(SocketConnect* connection, const std::string& artifactKey) {
    request(connection, Msg::UnsealArtifact, artifactKey);
}

ResponseResult* ServerMessageParser::getFabaoJiefengMsg(IMessageData& body) {
    using R = fabaojiefengInfo;
    // Two strings with three ints between them. Swapping `setKey` and `setFabaoKey` would still
    // parse, but would exchange the two keys.
    return statusReply<R>(body, &R::setKey, &R::setId, &R::setNum, &R::setGoldNum, &R::setFabaoKey);
}

void ServerMessageSender::sendItemSellMessage(SocketConnect* connection, const std::string& itemKey) {
    MyLog::d(" send %d itemKey:    %s", Msg::SellItem, itemKey);
    request(connection, Msg::SellItem, itemKey);
}

ResponseResult* ServerMessageParser::itemSell(IMessageData& body) {
    using R = ItemSellReceiveInfo;
    return statusReply<R>(body, &R::setItemKey, &R::setGetCoin);
}

void ServerMessageSender::sendBeibaoSizeChangeMessage(SocketConnect* connection, int newTotal) {
    MyLog::d(" send %d geiziNum:    %d", Msg::BuyBagSlots, newTotal);
    request(connection, Msg::BuyBagSlots, newTotal);
}

ResponseResult* ServerMessageParser::beibaoNumAdd(IMessageData& body) {
    using R = BeiBaoSizeChangeReceiveInfo;
    return statusReply<R>(body, &R::setGeZiNum, &R::setConsumeCoin, &R::setConsumeYuanbao);
}

void ServerMessageSender::sendQiangHuaOnceMessage(SocketConnect* connection, const std::string& itemKey,
                                                  int boost) {
    MyLog::d("action  %d", Msg::StrengthenOnce);
    request(connection, Msg::StrengthenOnce, itemKey, boost);
}

ResponseResult* ServerMessageParser::getQiangHuaOnceInfo(IMessageData& body) {
    using R = QiangHuaReviveInfo;
    // The piece's key and id come first, then the key, id and count of the stones. Status 1 does
    // not by itself mean a higher level; that shows only in `NewValue`.
    return statusReply<R>(body, &R::setItemKey, &R::setItemId, &R::setCailiaoKey, &R::setCailiaoId,
                          &R::setCailiaoNum, &R::setCoinNum, &R::setNewValue, &R::setNewColdTime,
                          &R::setNewYuanBaoNum);
}

void ServerMessageSender::sendQiangHuaOnekeyMessage(SocketConnect* connection, const std::string& itemKey,
                                                    int boost) {
    MyLog::d("action  %d", Msg::StrengthenToLimit);
    request(connection, Msg::StrengthenToLimit, itemKey, boost);
}

ResponseResult* ServerMessageParser::getQiangHuaOnekeyInfo(IMessageData& body) {
    // Both ways of strengthening share one reply layout and record, so a change to
    // `getQiangHuaOnceInfo` changes this reply too.
    return getQiangHuaOnceInfo(body);
}

void ServerMessageSender::sendColdTimeMessage(SocketConnect* connection) {
    MyLog::d("action  %d", Msg::StrengthenCooldown);
    request(connection, Msg::StrengthenCooldown);
}

ResponseResult* ServerMessageParser::getColdTimeInfo(IMessageData& body) {
    // There is no status here: the first int is the value itself. With `statusReply`, a value of
    // 5000 would be taken for a failure status.
    return reply<KavInteger>(body, &KavInteger::setValue);
}

void ServerMessageSender::sendDeleteColdTimeQianghua(SocketConnect* connection) {
    request(connection, Msg::ClearStrengthenCooldown);
}

ResponseResult* ServerMessageParser::getDeleteColdTimeQianghuaMsg(IMessageData& body) {
    // Unlike the cooldown query, this reply has a status before its number.
    return numberReply(body);
}

void ServerMessageSender::sendHeChengFaBaoMessage(SocketConnect* connection, int recipeId) {
    MyLog::d("action  %d", Msg::Compose);
    request(connection, Msg::Compose, recipeId);
}

ResponseResult* ServerMessageParser::getHeChengFaBaoInfo(IMessageData& body) {
    using R = HeChengFaBaoReceiveInfo;
    // The list stands between the status and the new item, so it must be read whole before the
    // item's key. With a count of 2, two (key, id, count) triples follow and `TypeNum` becomes 2:
    // it counts entries, not units used.
    return statusReply<R>(body, list(&R::setTypeNum, &R::setConsumeArray, readStack), &R::setNewItemkey,
                          &R::setNewItemId, &R::setNewItemNum);
}

}  // namespace tarno
