#pragma once

#include "message/Records.h"

namespace tarno {

/// Small rules about the values on the wire.
class ServerMessageUtils {
public:
    static bool isTrue(int value) { return value == 1; }
    /// Whether a reward's flag names an item rather than a currency.
    static bool itemFlagIsMapItem(int flag) { return !RewardId::isCurrency(flag); }
    static int convertFriendGiveTiliFlag(int flag) { return flag; }
    /// Whether the id belongs to the protocol's basic set.
    static bool isActionLegal(Msg id);

    /// As `Item::createById`, but a currency or an unknown id gives a `NormalItem`.
    static RefPtr<Item> makeReward(int id, int amount, const std::string& key);
    /// The amount that an item was made with: a stack's count or a piece's strengthen level.
    static int amountOf(const Item* item);
};

}  // namespace tarno
