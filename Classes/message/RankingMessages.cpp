/*
 * Asks for rankings and for another player's profile, and builds the records from the replies. A
 * ranking reply names its own kind after the status, and that number picks the types of list and
 * row. A profile is nested: the user id, the role with its equipment, then the heroes with theirs.
 */
#include "message/RankingMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

// Reads one ranking whose rows start with the common player values, followed by `fields`. The
// place is not read from the body but counted: `place` starts at 0 and is raised before use, so
// the first row gets 1 and the third gets 3. Each reply starts again at 1.
template <class Ranking, class Entry, class... Fields>
ResponseResult* rankingReply(IMessageData& body, Fields... fields) {
    int place = 0;
    // Captures `place` and `fields` by reference, so it must not be kept beyond this call.
    const auto readEntry = [&](IMessageData& rest) -> RefPtr<RankingBean> {
        const auto entry = read<Entry>(rest, readPlayer, fields...);
        entry->setRanking(++place);
        return entry;
    };
    // Uses `reply` and not `statusReply` because `getPhbInfo` has already taken the status from
    // the body.
    return reply<Ranking>(body, field(&Ranking::setListPage, page<RankingBean>(readEntry)));
}

void readWorn(IMessageData& body, HeroInfo& hero) {
    hero.setEquipDic(readEquipment(body, ServerMessageParser::parserLookPlayerItem));
}

RefPtr<PlayerInfo> readProfile(IMessageData& body) {
    auto player = read<PlayerInfo>(body, &PlayerInfo::setUserId);
    player->setRoleInfo(read<RoleInfo>(body, &RoleInfo::setUserNick, readLevel, &RoleInfo::setRoleId,
                                       &RoleInfo::setSkillId, readWorn));
    repeat(body, [&] {
        const auto hero =
            read<HeroInfo>(body, &HeroInfo::setHeroId, readLevel, &HeroInfo::setSkillId, readWorn);
        // The hero has to be read first, since its own id is the key it is stored under.
        player->getUserHeros().set(hero->getHeroId(), hero);
    });
    return player;
}

}  // namespace

void ServerMessageSender::sendPhbMessage(SocketConnect* connection, int kind) {
    request(connection, Msg::Rankings, kind);
}

ResponseResult* ServerMessageParser::getPhbInfo(IMessageData& body) {
    // The status is read by hand because the kind comes right after it and decides which record
    // type to create.
    if (const int status = body.getInt(); status != kSuccessStatus) return failure(status);
    switch (body.getInt()) {
        case RankingReceiveInfo::kLevel:
            return rankingReply<PHLevReceiveInfo, LvPHBean>(body, &LvPHBean::setZhanli);
        case RankingReceiveInfo::kPower:
            return rankingReply<PHZlReceiveInfo, ZlPhBean>(body, &ZlPhBean::setZhanli);
        case RankingReceiveInfo::kArena:
            return rankingReply<PHDsReceiveInfo, DsPHBean>(body, &DsPHBean::setVictoryCount,
                                                           &DsPHBean::setPkTotalCount);
        case RankingReceiveInfo::kPrestige:
            return rankingReply<PHSwReceiveInfo, SwPHBean>(body, &SwPHBean::setSwz);
        // An unknown kind gives null, which `checked` turns into the parser-error result.
        default: return nullptr;
    }
}

void ServerMessageSender::sendGetPlayerInfoMessage(SocketConnect* connection, int userId) {
    request(connection, Msg::LookAtPlayer, userId);
}

ResponseResult* ServerMessageParser::lookOverPlayerInfo(IMessageData& body) {
    return statusReply<LookOverPlayerInfoReceiveInfo>(
        body, field(&LookOverPlayerInfoReceiveInfo::setLookOverPlayerInfo, readProfile));
}

}  // namespace tarno
