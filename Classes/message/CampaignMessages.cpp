/*
 * Handles campaign progress, battles and sweeps. Progress arrives as missions with their stars,
 * and the chapters are worked out here from the mission table.
 */
#include "message/CampaignMessages.h"

#include "data/ConfigUtils.h"
#include "message/Layout.h"

namespace tarno {
using namespace layout;

namespace {

void readStars(IMessageData& body, RaidReceiveInfo& progress) {
    repeat(body, [&] {
        const int mission = body.getInt();
        progress.getMissionMap()[mission] = body.getInt();
        // BigMap serves as a set, with each chapter stored under its own id: two missions of
        // chapter 1 leave the single entry 1 to 1. A mission without a row keeps its stars but
        // adds no chapter.
        if (const MissionConfig* row = ConfigUtils::getMissionConfig(mission)) {
            progress.getBigMap()[row->getBigMapId()] = row->getBigMapId();
        }
    });
}

}  // namespace

void ServerMessageSender::sendGetRaidMapInfo(SocketConnect* connection) {
    request(connection, Msg::CampaignStars);
}

ResponseResult* ServerMessageParser::getRaidMapInfo(IMessageData& body) {
    // This body starts with the list itself, so reply is used, without a status in front.
    return reply<RaidReceiveInfo>(body, readStars);
}

void ServerMessageSender::sendCopyBattleMessage(SocketConnect* connection, int missionId) {
    request(connection, Msg::CampaignBattle, missionId);
}

ResponseResult* ServerMessageParser::copyBattle(IMessageData& body) {
    return statusReply(body);
}

void ServerMessageSender::sendSaoDangMessage(SocketConnect* connection, int missionId, int sweeps) {
    request(connection, Msg::Sweep, missionId, sweeps);
}

ResponseResult* ServerMessageParser::getSaoDangInfo(IMessageData& body) {
    return statusReply<SaoDangRecieveInfo>(body, field(&SaoDangRecieveInfo::setDropInfo, readDrop));
}

}  // namespace tarno
