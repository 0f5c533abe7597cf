#pragma once

#include "service/http/Serverlist.h"

namespace tarno {

/// The answer of the version check; only status 0, "there is an update", fills the other fields.
class VersionReceiveMsg : public Ref {
    CREATABLE(VersionReceiveMsg);
    PROPERTY(int, Status);
    PROPERTY(std::string, NextVersion);
    PROPERTY(std::string, Download);
    PROPERTY(int64_t, Size);

public:
    static constexpr int kUpdateAvailable = 0;
};

/// The account service's answer to registering.
class RegisterReceiveMessage : public Ref {
    CREATABLE(RegisterReceiveMessage);
    PROPERTY(int, Status);
    PROPERTY(std::string, Message);
};

/// The account service's answer to a password login.
class LoginReceiveMessage : public Ref {
    CREATABLE(LoginReceiveMessage);
    PROPERTY(int, Status);
    PROPERTY(std::string, Message);
    PROPERTY(std::string, Account);
    PROPERTY(std::string, Sid);
};

/// The game servers, in the order of the reply.
class ServerlistReceiveMsg : public Ref {
    CREATABLE(ServerlistReceiveMsg);
    PROPERTY(RefVector<Serverlist>, Servers);
};

/// A reply that is passed on as it came.
class TextReceiveMsg : public Ref {
    CREATABLE(TextReceiveMsg);
    PROPERTY(std::string, Text);

public:
    explicit TextReceiveMsg(std::string text) : mText(std::move(text)) {}
};

}  // namespace tarno
