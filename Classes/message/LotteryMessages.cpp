/*
 * Sends the lottery requests and reads their replies. A draw's reply has a variable tail: its
 * earlier fields are stored in the record first, and `readPrize` then looks at them to decide what
 * else to read.
 */
#include "message/LotteryMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

// Must come after `setHeroOrItem` in the layout. Kind 2 reads one item; kind 1 reads the result
// and the hero, plus a list of souls when the result is not 0. Any other kind reads nothing.
void readPrize(IMessageData& body, chouJiangInfo& draw) {
    using R = chouJiangInfo;
    if (draw.getHeroOrItem() == R::kItem) draw.setItem(ServerMessageParser::parserItem(body));
    if (draw.getHeroOrItem() != R::kHero) return;
    readInto(body, draw, &R::setResult, field(&R::setHeroInfo, readHero));
    if (draw.getResult() != 0) draw.setHunPoArr(readList(body, ServerMessageParser::parserItem));
}

}  // namespace

void ServerMessageSender::sendChouJiang(SocketConnect* connection, int kind) {
    request(connection, Msg::LotteryDraw, kind);
}

ResponseResult* ServerMessageParser::getChouJiangMsg(IMessageData& body) {
    using R = chouJiangInfo;
    return statusReply<R>(body, &R::setType, &R::setCost, &R::setHeroOrItem, readPrize);
}

void ServerMessageSender::sendgetChouJiangCodeTime(SocketConnect* connection) {
    request(connection, Msg::LotteryCooldowns);
}

ResponseResult* ServerMessageParser::getChouJiangCodeTimeMsg(IMessageData& body) {
    using R = choujiangColdInfo;
    // The count is a plain int, but the three times are 64-bit milliseconds, cut to whole seconds:
    // 90500 becomes 90.
    return statusReply<R>(body, &R::setMianfeicishu, seconds(&R::setTongCodeTime),
                          seconds(&R::setYinCodeTime), seconds(&R::setJinCodeTime));
}

}  // namespace tarno
