#pragma once

#include "message/Records.h"

namespace tarno {

/// One line of chat.
class chatMessageReviveInfo : public Ref {
    CREATABLE(chatMessageReviveInfo);
    PROPERTY(int, Type);
    PROPERTY(int, SendId);
    PROPERTY(std::string, SenderName);
    PROPERTY(std::string, ChatContent);
    /// Not on the wire: whom the player's own private message went to. `SenderName` then names that partner.
    PROPERTY(int, ReceiverId);

public:
    /// The channels, which are the values of `Type`.
    enum : int { kGeneral = 1, kWorld = 2, kGuild = 3, kPrivate = 4 };
};

/// A line for the broadcast marquee.
class guangBoInfo : public Ref {
    CREATABLE(guangBoInfo);
    /// The row of the broadcast table that frames it.
    PROPERTY(int, Id);
    /// Its variable parts, joined by commas.
    PROPERTY(std::string, SplitStr);
};

/// The markup of the server's announcements.
class GongGaoReceiveInfo : public Ref {
    CREATABLE(GongGaoReceiveInfo);
    PROPERTY(std::vector<std::string>, Texts);
};

}  // namespace tarno
