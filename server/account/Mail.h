#pragma once

#include "server/account/Account.h"

namespace server {

/// The rows of the mail table, each with what its `details` hold.
enum class MailKind {
    ArenaDefeat = 1,  ///< "winner,new rank"
    EscortRaided,     ///< "raider,gold lost"
    ArenaDefended,    ///< "challenger,rank"
    FriendStamina,    ///< the friend's name
    SenderStamina,    ///< nothing: it names the sender
    ArenaRankReward,  ///< the rank
    Gift,
    EscortArrived,
    BagFull,
    ItemGift,
    FriendAccepted,  ///< the friend's name
    FriendDeclined,  ///< the other's name
    YuanbaoGift,
    BossRankReward,    ///< the rank
    BossDamageReward,  ///< the damage
    BossLastBlow,      ///< the boss's name
};

/// Puts a mail into a box and tells its owner, if online. Computer-run players get none.
void sendMail(Account& receiver, MailKind kind, std::string details = {}, Rewards rewards = {},
              const Account* sender = nullptr);

/// Whether it is a mail to claim rather than one to read.
bool isRewardMail(const Mail& mail);

}  // namespace server
