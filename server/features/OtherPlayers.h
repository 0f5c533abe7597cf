#pragma once

#include "server/Feature.h"

namespace server {

/// Refusals between players; their texts are in content/tables/returnCode/social.xml.
namespace SocialError {
enum : int { Yourself = 201, AlreadyFriends, NotFriends, TooManyFriends, AlreadyGiven, AlreadyAsked };
}

/// Reads a user id, and refuses one that is no player's.
inline const Account& readPlayer(Request& request) {
    const Account* player = world().find(request.readInt());
    require(player && player->hasRole(), Error::NoSuchPlayer);
    return *player;
}

/// As `readPlayer`, but also refuses the sender's own id.
inline const Account& readOtherPlayer(Request& request) {
    const Account& player = readPlayer(request);
    require(player.id != request.account().id, SocialError::Yourself);
    require(request.account().hasRole(), Error::NotAllowed);
    return player;
}

/// Appends what every list of players begins an entry with.
inline Message& replyWithPlayer(Request& request, const Account& player) {
    return request.reply(player.id, player.roleKind, player.nickname, player.level());
}

}  // namespace server
