#pragma once

#include "net/ODSocket.h"

namespace tarno {

class SocketConnect;

/// One attempt to connect, off the main thread; it ends in the connection's success or failure notification.
class SocketThread {
public:
    explicit SocketThread(const SocketConnect& connection) : connection_(connection) {}

    void start();
    ODSocket* getSocket() const { return socket_; }
    /// How many attempts have not yet handed on their outcome, in the whole process.
    static int attemptsUnderway();

private:
    const SocketConnect& connection_;
    RefPtr<ODSocket> socket_;
};

/// Cuts a session's incoming bytes into messages for the main thread, and reports its end exactly once.
class ResPonseThread {
public:
    explicit ResPonseThread(const SocketConnect& connection);

    /// Starts a thread, which works on its own copy of this object.
    void start() const;

private:
    void run();
    bool awaitFrame();
    bool receiveFrame();

    RefPtr<ODSocket> socket_;
    std::string receiveName_;
    std::string closeName_;
    int passes_ = 0;
};

}  // namespace tarno
