/*
 * Packs the account and formation requests into messages and turns the server's replies into
 * records. The fields handed to a reply are read one after another from the same body, so their
 * order is the wire order, and a reader that takes one value too many or too few shifts whatever
 * follows. The small readers at the top handle the parts that a plain setter can't: counted lists,
 * and values that need a config table or belong to two objects. Sign-in chains most of them to
 * fill one user.
 */
#include "message/AccountMessages.h"

#include "data/ConfigManager.h"
#include "data/ConfigUtils.h"
#include "message/Layout.h"
#include "message/ServerMessageUtils.h"

namespace tarno {
using namespace layout;

namespace {

/// The server never sends the stamina ceiling.
constexpr int kMaxStamina = 200;

// Reads the status before anything else. With kSuccessStatus the record follows and is read by the
// given fields; with another status the rest of the body is left unread. The status is then set on
// the result in both cases, so the caller can tell one refusal from another.
template <class Record, class... Fields>
ResponseResult* replyKeepingStatus(IMessageData& body, Fields... fields) {
    const int status = body.getInt();
    ResponseResult* result = status == kSuccessStatus ? reply<Record>(body, fields...) : failure(status);
    result->setStatusCode(status);
    return result;
}

// Turns the counts already used into counts still left. If the table allows 10 purchases at this
// level and 3 are bought, BuyTiLiNum becomes 7.
RefPtr<userVipPrivilateInfo> readVip(IMessageData& body) {
    auto vip = read<userVipPrivilateInfo>(body, &userVipPrivilateInfo::setVipLevel);
    // Both counts are taken from the body before the table is asked, so the reading position is
    // right even when the level has no row; the two remaining counts are then simply not set.
    // Holding them in 64 bits keeps the subtraction from overflowing before clampToInt narrows it.
    const int64_t staminaBought = body.getInt();
    const int64_t arenaFought = body.getInt();
    if (const auto* allowed =
            ConfigManager::getInstance()->getVipNumConfigDictionary().get(vip->getVipLevel())) {
        vip->setBuyTiLiNum(clampToInt(allowed->getTiliBuyNum() - staminaBought));
        vip->setJingjichangNum(clampToInt(allowed->getJingjiChangNum() - arenaFought));
    }
    return vip;
}

// Serves the role as well as the heroes, since a RoleInfo can be passed as a HeroInfo.
void readWorn(IMessageData& body, HeroInfo& hero) {
    hero.setEquipDic(readEquipment(body, ServerMessageParser::loginParserItem));
}

// The bag's size stands in the middle of the role's values.
void readRoleAndBagSize(IMessageData& body, UserInfo& user) {
    using R = RoleInfo;
    // The role is read in two halves because the bag size, which belongs to the user, comes after
    // the level and before the role id. Merging the halves would put the bag size into RoleId.
    const auto role = read<R>(body, &R::setFeskid, &R::setUserNick, &R::setExp, readLevel);
    user.setPackageNum(body.getInt());
    readInto(body, *role, &R::setRoleId, &R::setSkillId, readWorn);
    user.setRoleInfo(role);
}

void readHeroes(IMessageData& body, UserInfo& user) {
    const int count = repeat(body, [&] {
        const RefPtr<HeroInfo> hero = readHero(body);
        // A hero's equipment follows the hero directly, so it must be read before the next entry
        // starts.
        readWorn(body, *hero);
        user.getUserHeros().set(hero->getHeroId(), hero);
    });
    MyLog::d("heroNum: %d", count);
}

// Fills the formation from pairs of station and hero, and returns the number of entries read. The
// pairs 3, 101 and 5, 102 put hero 101 at station 3 and hero 102 at station 5, and the result is
// 2.
int readFormation(IMessageData& body, Formation& formation) {
    return repeat(body, [&] {
        // The station needs its own statement: two getInt calls as arguments of one call could run
        // in either order and swap station and hero.
        const int station = body.getInt();
        formation.set(station, body.getInt());
    });
}

void readStations(IMessageData& body, UserInfo& user) {
    readFormation(body, user.getUserPos());
}

void readMissions(IMessageData& body, UserInfo& user) {
    repeat(body, [&] {
        // One mission takes three values: its id, then a value for each of the two maps, which
        // share that id as key.
        const int mission = body.getInt();
        user.getMissionDic()[mission] = body.getInt();
        user.getMissionTiaozhanNumDic()[mission] = body.getInt();
    });
}

void readGuides(IMessageData& body, UserInfo& user) {
    repeat(body, [&] {
        // The key is read first on its own, because an assignment evaluates its right side before
        // the index on its left, which would swap key and value.
        const int guide = body.getInt();
        user.getGuideDic()[guide] = body.getInt();
    });
}

}  // namespace

void ServerMessageSender::sendRegisterMessage(SocketConnect* connection, const std::string& userName,
                                              const std::string& password) {
    MyLog::d("send %d userName:%s", Msg::Register, userName);
    // The password fills both the second and the third value. It is kept out of the log line
    // above.
    request(connection, Msg::Register, userName, password, password);
}

ResponseResult* ServerMessageParser::registerMsg(IMessageData& body) {
    return replyKeepingStatus<SuccessReceiveInfo>(body);
}

void ServerMessageSender::sendLoginMessage(SocketConnect* connection, const std::string& userName,
                                           const std::string& password, const std::string& deviceId) {
    MyLog::d("send %d userName:%s deviceId:%s", Msg::PasswordLogin, userName, deviceId);
    request(connection, Msg::PasswordLogin, userName, password, deviceId);
}

void ServerMessageSender::sendLoginMessageFesk(SocketConnect* connection, int loginType,
                                               const std::string& loginCode) {
    MyLog::d("send %d loginType:%d", Msg::ChannelLogin, loginType);
    request(connection, Msg::ChannelLogin, loginType, loginCode);
}

// Reads the whole player state in one pass. The plain functions among the fields take a UserInfo,
// which LoginReceiveInfo extends, and write straight into its maps.
ResponseResult* ServerMessageParser::login(IMessageData& body) {
    using R = LoginReceiveInfo;
    ResponseResult* result = replyKeepingStatus<R>(
        body, &R::setUserId, field(&R::setVipInfo, readVip), readRoleAndBagSize, readHeroes, readStations,
        list(&R::setUserItem, loginParserItem), readMissions, field(&R::setTaskList, parseTaskList),
        readGuides, &R::setGold, &R::setYuanbao, &R::setTili, &R::setShengwanZhi, &R::setshengwanBi,
        &R::setOmLineRewardIndex, seconds(&R::setOnLineTime));
    // A refused sign-in has no user record, so as gives null and the ceiling is not set.
    if (R* user = result->as<R>()) {
        user->setMaxTili(kMaxStamina);
        MyLog::d("itemNum: %d", static_cast<int>(user->getUserItem().size()));
    }
    return result;
}

void ServerMessageSender::sendCreateUserMessage(SocketConnect* connection, int roleKind,
                                                const std::string& nickname) {
    MyLog::d("send %d  id:%d name:%s ", Msg::CreateRole, roleKind, nickname);
    // The name goes before the kind of role, the reverse of the parameters.
    request(connection, Msg::CreateRole, nickname, roleKind);
}

ResponseResult* ServerMessageParser::create(IMessageData& body) {
    using R = CreateReceiveInfo;
    return statusReply<R>(body, &R::setHeroName, &R::setRoleType, field(&R::setTaskList, parseTaskList));
}

// Writes the message by hand because its length varies: first the number of pairs, then station
// and hero for each. Two members take five values, and an empty formation sends just the 0. The
// count must match the pairs written.
void ServerMessageSender::sendEditTeamMessage(SocketConnect* connection, const Formation& formation) {
    MyLog::d("send %d teamMemNum:%d", Msg::EditFormation, formation.size());
    const auto message = makeRef<SmartMessageData>(Msg::EditFormation);
    message->writeInt(formation.size());
    for (const auto& [station, heroId] : formation) {
        MyLog::d("     posId : %d heroId : %d", station, heroId);
        message->writeInt(station);
        message->writeInt(heroId);
    }
    SocketConnect::sendOn(connection, message);
}

ResponseResult* ServerMessageParser::editTeam(IMessageData& body) {
    return statusReply<EditTeamReceiveInfo>(body, [](IMessageData& rest, EditTeamReceiveInfo& team) {
        Formation formation;
        // TeamMemNum is the number of entries read, so it is set while the formation is being
        // filled; the finished map is then moved into the record.
        team.setTeamMemNum(readFormation(rest, formation));
        team.setPosMap(std::move(formation));
    });
}

ResponseResult* ServerMessageParser::addItem(IMessageData& body) {
    // No status is read here: the body goes straight to parserItem, and the result is built as a
    // success.
    return success(parserItem(body));
}

void ServerMessageSender::sendSetTeamLeaderMessage(SocketConnect* connection, int heroId) {
    MyLog::d("send %d heroId: ", Msg::SetLeader);
    request(connection, Msg::SetLeader, heroId);
}

ResponseResult* ServerMessageParser::setLeader(IMessageData& body) {
    return statusReply<SetLeaderReceiveInfo>(body, &SetLeaderReceiveInfo::setLeaderId);
}

}  // namespace tarno
