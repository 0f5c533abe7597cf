#pragma once

#include "net/SessionHandlers.h"

namespace tarno {

/// The last handler of the chain; it hands every result to the user manager's listeners.
class ServerMessageEndObserver : public Ref, public OnSessionHandler {
    CREATABLE(ServerMessageEndObserver);

public:
    static ServerMessageEndObserver* getInstance();
    void messageReceived(SocketConnect*, ResponseResult* result) override;
};

}  // namespace tarno
