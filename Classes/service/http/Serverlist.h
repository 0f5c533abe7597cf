#pragma once

#include "Prelude.h"

namespace tarno {

/// One game server of the server list.
class Serverlist : public Ref {
    CREATABLE(Serverlist);
    PROPERTY(int, Port);
    PROPERTY(int, ServerId);
    PROPERTY(std::string, ServerName);
    /// A dotted IPv4 address.
    PROPERTY(std::string, ServerIP);
    PROPERTY(int, IsPay);
};

}  // namespace tarno
