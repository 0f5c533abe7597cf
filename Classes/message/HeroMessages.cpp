/*
 * Sends the requests that act on one hero and reads their replies. Each reply opens with a status,
 * and its fields are read only when that is 1. The setters are listed in wire order, and a
 * setter's parameter type decides whether an int or a string is taken, so changing a property's
 * type in the record also changes what is read.
 */
#include "message/HeroMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

void ServerMessageSender::sendEatJingyandan(SocketConnect* connection, int count, int itemId, int heroId) {
    MyLog::d("sendEatJingyandan %d  heroid %d itemid %d  num %d", Msg::FeedExpPills, heroId, itemId, count);
    // The wire order is count, item, hero, the reverse of the order in the log line above.
    request(connection, Msg::FeedExpPills, count, itemId, heroId);
}

ResponseResult* ServerMessageParser::getEatJIngyandan(IMessageData& body) {
    using R = EatJingYanDan;
    return statusReply<R>(body, &R::setItemKey, &R::setItemID, &R::setItemNum, &R::setHeroId,
                          &R::setHeroGetExp);
}

void ServerMessageSender::sendSkillUpgradeMessage(SocketConnect* connection, int heroId) {
    MyLog::d(" send %d heroId:    %d", Msg::UpgradeSkill, heroId);
    request(connection, Msg::UpgradeSkill, heroId);
}

ResponseResult* ServerMessageParser::skillUpgrade(IMessageData& body) {
    using R = SkillUpgradeReceiveInfo;
    // Two ints, a string, then three ints; the skill comes before the costs.
    return statusReply<R>(body, &R::setHeroId, &R::setNewSkillId, &R::setConsumeItemKey, &R::setConsumeItemId,
                          &R::setConsumeItemNum, &R::setConsumeCoinNum);
}

void ServerMessageSender::sendWeaponAddMessage(SocketConnect* connection, int heroId,
                                               const std::string& itemKey) {
    MyLog::d(" send %d heroId : %d weaponKey:    %s", Msg::Equip, heroId, itemKey);
    request(connection, Msg::Equip, heroId, itemKey);
}

ResponseResult* ServerMessageParser::weaponAdd(IMessageData& body) {
    using R = WeaponAddReceiveInfo;
    return statusReply<R>(body, &R::setHeroId, &R::setWeaponKey);
}

void ServerMessageSender::sendWeaponRemoveMessage(SocketConnect* connection, int heroId,
                                                  const std::string& itemKey) {
    MyLog::d(" send %d heroId : %d weaponKey:    %s", Msg::Unequip, heroId, itemKey);
    request(connection, Msg::Unequip, heroId, itemKey);
}

ResponseResult* ServerMessageParser::weaponRemove(IMessageData& body) {
    using R = WeaponRemoveReceiveInfo;
    return statusReply<R>(body, &R::setHeroId, &R::setWeaponKey);
}

void ServerMessageSender::sendLianHuaHeroMessage(SocketConnect* connection, int heroId) {
    MyLog::d("lianhua hero'Id %d :    %d", Msg::RefineHero, heroId);
    request(connection, Msg::RefineHero, heroId);
}

ResponseResult* ServerMessageParser::getLianHuaHeroInfo(IMessageData& body) {
    // An entry for which `parserItem` yields no object is left out after its values have been
    // consumed, so the array can be shorter than the count on the wire.
    return statusReply<LianHuaReceiveInfo>(body, list(&LianHuaReceiveInfo::setItemArr, parserItem));
}

void ServerMessageSender::sendOneKeyZhuangBei(SocketConnect* connection, int heroId) {
    request(connection, Msg::EquipBest, heroId);
}

ResponseResult* ServerMessageParser::getOneKeyZhuangBeiMsg(IMessageData& body) {
    using R = oneKeyZhuangBeiReciveInfo;
    // One count on the wire feeds both setters. Strings are not filtered, so the two agree: a
    // count of 3 followed by three keys gives `ItemNum` 3 and three keys, and a zero or negative
    // count gives 0 and an empty list.
    return statusReply<R>(body, &R::setHeroId, list(&R::setItemNum, &R::setKeyArr, &IMessageData::getString));
}

}  // namespace tarno
