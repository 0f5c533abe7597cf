#pragma once

#include "net/SessionHandlers.h"

namespace tarno {

/// Keeps process-wide state current from what the server sends, whatever screen is on show, and turns a
/// lost connection into a restart.
class ServerMessageObserver : public Ref, public OnSessionHandler {
    CREATABLE(ServerMessageObserver);

public:
    static ServerMessageObserver* getInstance();

    void sessionOpened(SocketConnect* connection) override;
    void messageReceived(SocketConnect* connection, ResponseResult* result) override;
    void sessionClosed(SocketConnect* connection) override;

private:
    static void exitDialogCallback();
};

}  // namespace tarno
