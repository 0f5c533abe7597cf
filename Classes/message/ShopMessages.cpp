/*
 * Sends the client's shop, exchange, recharge, VIP gift and stamina requests and turns the replies
 * into records. Each sender passes a message id and at most one argument to `request`. Each parser
 * hands `statusReply` or `reply` the setters and readers that make up the body's layout. The paid
 * total and the gift state go through `reply`, the others through `statusReply`. Bodies whose
 * shape depends on a value, or whose parts need filtering, have a reader function of their own.
 */
#include "message/ShopMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

// The first value selects the layout of the rest. For kind 2 the body holds 2, the item and its
// cost; for kind 1 it holds 1, the hero and a stack, with no cost.
void readExchanged(IMessageData& body, MysteryReceiveInfo& goods) {
    using R = MysteryReceiveInfo;
    const int kind = body.getInt();
    if (kind == R::kHero) {
        readInto(body, goods, field(&R::setHeroInfo, readHero), field(&R::setItemInfo, readStack));
    } else if (kind == R::kItem) {
        readInto(body, goods, field(&R::setItemInfo, ServerMessageParser::parserItem),
                 &R::setPrestigeCoinCost);
    } else {
        // The layout of another kind is not known, so nothing more is read and the type stays
        // unset.
        return;
    }
    goods.setType(kind);
}

// Reads the whole reward list into a temporary record first, then hands its amounts and items to
// the gift.
void readGift(IMessageData& body, getVipGiftInfo& gift) {
    const auto rewards = read<RewardList>(body, readRewardList);
    gift.setGoldNum(rewards->getGold());
    gift.setYuanbaoNum(rewards->getYuanBao());
    gift.setShengwangNum(rewards->getShengWang());
    gift.setTiliNum(rewards->getTiLi());
    // A gift leaves out what the item table cannot account for.
    RefVector<Item> items = rewards->getDropItemArr();
    // The lookup uses the id alone, so an item's amount and key play no part in whether it stays.
    // This works on a local list, which moves into the gift afterwards.
    std::erase_if(items, [](const Item* item) { return !Item::createById(item->getId()); });
    gift.setitemArr(std::move(items));
}

}  // namespace

void ServerMessageSender::sendDuiHuanItemMessage(SocketConnect* connection, int entryId) {
    MyLog::d(" duihuan %d itemId:    %d", Msg::Exchange, entryId);
    request(connection, Msg::Exchange, entryId);
}

ResponseResult* ServerMessageParser::getMysteryInfo(IMessageData& body) {
    return statusReply<MysteryReceiveInfo>(body, readExchanged);
}

void ServerMessageSender::sendShopRefresh(SocketConnect* connection, bool paid) {
    request(connection, Msg::ShopRefresh, paid);
}

ResponseResult* ServerMessageParser::getShopRefreshMsg(IMessageData& body) {
    using R = shopRefreshInfo;
    using E = shopGoods;
    // A slot is a nested record of two values, the sell-out flag before the table row. Swapping
    // the two setters would still compile, since both take an int.
    return statusReply<R>(body, &R::setCost,
                          list(&R::setGoodsArr, record<E>(&E::setIsSellout, &E::setgoodsId)), &R::setTimeNow);
}

void ServerMessageSender::sendShopBuyMsg(SocketConnect* connection, int goodsId) {
    request(connection, Msg::ShopBuy, goodsId);
}

ResponseResult* ServerMessageParser::getShopBuyMsg(IMessageData& body) {
    using R = shopBuyInfo;
    // The key is the one text among the six values; the setters must stay in the order of the
    // body, because the tags in it are not checked.
    return statusReply<R>(body, &R::setIdInShop, &R::setKey, &R::setIdInItem, &R::setItemNum, &R::setCostType,
                          &R::setCostNum);
}

void ServerMessageSender::sendBuyYuanBaoMessage(SocketConnect* connection, int packageId) {
    request(connection, Msg::Recharge, packageId);
}

ResponseResult* ServerMessageParser::getBuyYuanBaoMsg(IMessageData& body) {
    using R = chongzhiBean;
    return statusReply<R>(body, &R::setId, &R::setMyVipLevel, &R::setMyPayMoney);
}

void ServerMessageSender::sendGetHasPayMoneyMsg(SocketConnect* connection) {
    request(connection, Msg::PaidTotal);
}

ResponseResult* ServerMessageParser::getHasPayMoneyMsg(IMessageData& body) {
    using R = LookMyVipPay;
    // The level precedes the total, the reverse of the order in which `LookMyVipPay` declares
    // them.
    return reply<R>(body, &R::setMyVipLevel, &R::setMyPayMoney);
}

void ServerMessageSender::sendVipGiftInitMsg(SocketConnect* connection) {
    request(connection, Msg::VipGiftState);
}

ResponseResult* ServerMessageParser::getVipGiftInitMsg(IMessageData& body) {
    // The elements are bare integers, so `getInt` itself serves as the element reader.
    return reply<VipGiftInitReceiveInfo>(body,
                                         list(&VipGiftInitReceiveInfo::setClaimedIds, &IMessageData::getInt));
}

void ServerMessageSender::sendGetVipGiftMsg(SocketConnect* connection, int giftId) {
    request(connection, Msg::ClaimVipGift, giftId);
}

ResponseResult* ServerMessageParser::getVipGiftMsg(IMessageData& body) {
    return statusReply<getVipGiftInfo>(body, readGift);
}

void ServerMessageSender::sendBuyTiLiMessage(SocketConnect* connection) {
    request(connection, Msg::BuyStamina);
}

ResponseResult* ServerMessageParser::getBuyTiLiMsg(IMessageData& body) {
    using R = buyTiLiReceiveInfo;
    // Both values are balances after the purchase, so a caller must replace the old ones with them
    // and not add them.
    return statusReply<R>(body, &R::setYuanbao, &R::setTiLi);
}

}  // namespace tarno
