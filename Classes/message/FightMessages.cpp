/*
 * Reads battle reports into records that can be played back, and sends the result of a fight. A
 * report holds the fighters, then the rounds, each with its messages, and ends with the outcome or
 * the boss's health. Many parts are optional and depend on a flag, an id or a type read just
 * before, so each of those must be stored before the next reader runs. An unknown message type
 * stops the reading, as its length can't be known.
 */
#include "message/FightMessages.h"

#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

void readPlace(IMessageData& body, FighterInfo& fighter) {
    using R = FighterInfo;
    readInto(body, fighter, &R::setHeroKey, &R::setTeamId, &R::setPosition, &R::setFbId);
}

// The flag picks the layout: the player's role has an id and a name, a hero just an id. The grade
// follows in both cases.
void readIdentity(IMessageData& body, FighterInfo& fighter) {
    using R = FighterInfo;
    fighter.setIsRole(body.getBool());
    if (fighter.getIsRole()) {
        readInto(body, fighter, &R::setRoleId, &R::setRoleName);
    } else {
        readInto(body, fighter, &R::setHeroId);
    }
    fighter.setHeroGrade(body.getInt());
}

RefPtr<HitInfo> readLandedHit(IMessageData& body) {
    return read<HitInfo>(body, &HitInfo::setIsCurt, &HitInfo::setIsPry, &HitInfo::setBlood);
}

// A miss is the lone flag false, with nothing after it. A hit is the flag true, followed by the
// three values of readLandedHit.
RefPtr<HitInfo> readHitOrMiss(IMessageData& body) {
    if (body.getBool()) return readLandedHit(body);
    auto miss = makeRef<HitInfo>();
    miss->setIsMiss(true);
    return miss;
}

// In a combo a message carries neither a type nor buffers nor a hit flag, so the type is set here
// and the hit is read at once.
RefPtr<FightMsg> readComboHit(IMessageData& body) {
    auto message = read<FightMsg>(body, &FightMsg::setFightHeroKey);
    message->setType(FightMsg::kComboHit);
    message->setChild(readLandedHit(body));
    return message;
}

RefPtr<FightMsgReceiveInfo> readRound(IMessageData& body) {
    using R = FightMsgReceiveInfo;
    auto round =
        read<R>(body, &R::setAttackKey, &R::setBloodOffset,
                field(&R::setDisappearBufferInfo, ServerMessageParser::parserBufferInfo), &R::setSkillId);
    for (const int buffer : round->getDisappearBufferInfo()->getBufferArr()) {
        MyLog::d("key %d disappear  buffer %d", round->getAttackKey(), buffer);
    }
    // Whether there is an attack is derived from the skill: id 0 means that none took place, and
    // the round ends on the wire right there.
    round->setIsHasAttack(round->getSkillId() != 0);
    if (!round->getIsHasAttack()) return round;

    round->setIsLianJi(body.getBool());
    if (round->getIsLianJi()) {
        readInto(body, *round, list(&R::setFightMsgNum, &R::setFightMsgArr, readComboHit));
    } else {
        // The reader looks up the hurt type when it is called, not when it is made. That is why
        // setSkillHurtType must stand before the list below; swapped, the messages would be read
        // with a type not yet set.
        const auto readMessage = [&](IMessageData& rest) {
            return ServerMessageParser::parserFightMsg(rest, round->getSkillHurtType());
        };
        readInto(body, *round, &R::setSkillHurtType,
                 list(&R::setFightMsgNum, &R::setFightMsgArr, readMessage));
    }
    return round;
}

// The part that ordinary and boss battles share; each caller adds its own ending.
void readBattle(IMessageData& body, FightReceiveInfo& report) {
    using R = FightReceiveInfo;
    using Fighter = FightHeroReceiveInfo;
    readInto(
        body, report, &R::setMyZhanLi, &R::setEnemyZhanLi,
        list(&R::setHeroNum, &R::setHeroArr, record<Fighter>(readPlace, readIdentity, &Fighter::setMaxHp)),
        list(&R::setFightRound, &R::setFightRoundData, readRound), &R::setStarNum);
}

void readOutcome(IMessageData& body, FightReceiveInfo& report) {
    report.setIsVictory(body.getBool());
    // Drops are present only after a victory, while the heroes' health follows either way.
    if (report.getIsVictory()) report.setDropInfo(readDrop(body));
    IntMap health;
    // UserHeroNum takes the number of entries read, and the map is moved into the record once it
    // is full.
    report.setUserHeroNum(repeat(body, [&] {
        const int key = body.getInt();
        health[key] = body.getInt();
    }));
    report.setUserHeroBloodDic(std::move(health));
}

}  // namespace

// The copy keeps the hit's other values but sets AddLuQi to 0.
HitInfo* HitInfo::copy() const {
    HitInfo* hit = create(*this);
    hit->setAddLuQi(0);
    return hit;
}

RefPtr<BufferInfo> ServerMessageParser::parserBufferInfo(IMessageData& body) {
    return read<BufferInfo>(
        body, list(&BufferInfo::setBufferNum, &BufferInfo::setBufferArr, &IMessageData::getInt));
}

// The type comes from the round, not from the message. The hero's key and the buffers are read for
// every type, then the type decides what follows: nothing more for kBuffersOnly, a hit or miss for
// kHit, one number for kHeal.
RefPtr<FightMsg> ServerMessageParser::parserFightMsg(IMessageData& body, int type) {
    auto message = read<FightMsg>(body, &FightMsg::setFightHeroKey);
    message->setType(type);
    message->setChild(parserBufferInfo(body));
    for (const int buffer : message->buffers()->getBufferArr()) {
        MyLog::d("key %d has  buffer %d", message->getFightHeroKey(), buffer);
    }
    switch (type) {
        case FightMsg::kBuffersOnly: message->setFightChildMsgNum(1); break;
        case FightMsg::kHit: message->setChild(readHitOrMiss(body)); break;
        case FightMsg::kHeal: message->setChild(read<AddBloodInfo>(body, &AddBloodInfo::setBlood)); break;
        default:
            // There is no telling where the next value starts.
            body.markBroken();
            return nullptr;
    }
    return message;
}

ResponseResult* ServerMessageParser::fight(IMessageData& body) {
    // The report is read in full before checked runs, since it is an argument, so checked gets the
    // body as the reading left it.
    return checked(Msg::FightReport, body, reply<FightReceiveInfo>(body, readBattle, readOutcome));
}

ResponseResult* ServerMessageParser::bossFight(IMessageData& body) {
    using R = FightReceiveInfo;
    // A boss battle ends with the boss's maximum and current health in place of an outcome and
    // drops.
    return reply<R>(body, readBattle, &R::setBossMaxHp, &R::setBossCurrHp);
}

ResponseResult* ServerMessageParser::autoFight(IMessageData& body) {
    using R = AutoFightReceiveInfo;
    using F = AutoFightHeroReceiveInfo;
    // The fighter's place and identity use the same readers as a report, with two skill values
    // between them, so a change to either reader alters both layouts.
    const auto fighter = record<F>(readPlace, &F::setFbMapSkillId, &F::setFbTriggerProbability, readIdentity,
                                   &F::setHp, &F::setSkillId, &F::setAtk, &F::setDef, &F::setCrt, &F::setTny,
                                   &F::setHit, &F::setEva, &F::setPry);
    return reply<R>(body, &R::setAttackerZhanLi, &R::setDefenderZhanLi,
                    list(&R::setHeroNum, &R::setHeroArr, fighter));
}

void ServerMessageSender::sendHandFightVerify(SocketConnect* connection, bool victory, int stars,
                                              int missionId) {
    MyLog::d("ServerMessageSender %d i starNum %d mapId %d", Msg::BattleResult, stars, missionId);
    // Victory goes first, then stars and mission; the log line above shows only the last two.
    request(connection, Msg::BattleResult, victory, stars, missionId);
}

ResponseResult* ServerMessageParser::autoFightEnd(IMessageData& body) {
    return statusReply<AutoFightEndReceiveInfo>(body, field(&AutoFightEndReceiveInfo::setDropInfo, readDrop));
}

}  // namespace tarno
