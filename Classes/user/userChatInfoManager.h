#pragma once

#include "message/ChatMessages.h"

namespace tarno {

/// The partner of a private chat.
class siliaoBean : public Ref {
    CREATABLE(siliaoBean);
    PROPERTY(int, UserId);
    PROPERTY(std::string, Name);
};

/// Keeps the chat of this run, so that the chat screen can show what was said while it was closed.
class userChatInfoManager {
    COLLECTION(RefVector<chatMessageReviveInfo>, ChatInfoWorldArr);
    /// The general tab: its own messages and a copy of every world and private one.
    COLLECTION(RefVector<chatMessageReviveInfo>, ChatInfoZongheArr);
    COLLECTION(RefVector<chatMessageReviveInfo>, ChatInfoSiLiaoArr);

public:
    static userChatInfoManager* getInstance();
    /// Empties the store.
    static void deleteInstance() { *getInstance() = {}; }

    /// Files a message under its channel; guild messages are not kept.
    void file(chatMessageReviveInfo* message);
    /// Takes back a message of the player's that was not delivered, and its copy in the general tab.
    void withdraw(const chatMessageReviveInfo& message);
};

}  // namespace tarno
