#pragma once

#include "net/SocketConnect.h"
#include "net/SocketThread.h"

namespace tarno {

/// Hears how an attempt to connect goes: the start, then success or failure, then the finish.
class OnConnectHandler {
public:
    virtual void onConnectStart(SocketConnect*) {}
    /// The place to install the handler chain and the parser: no message is delivered before it returns.
    virtual void onConnectSuccess(SocketConnect*) {}
    virtual void onConnectFaild(SocketConnect*) {}
    /// `LanClient` reports a timeout as a failure instead.
    virtual void onConnectTimeOut(SocketConnect*) {}
    virtual void onConnectFinish(SocketConnect*) {}
    virtual void onConnect(int /*progress*/) {}

protected:
    ~OnConnectHandler() = default;
};

/// The task that makes a connection and reports the outcome; it and its connection last as long as the
/// process.
class LanClient : public Ref, public OnSessionHandler, public OnSessionListener {
public:
    /// The handler must live until its `onConnectFinish`.
    static LanClient* startClient(OnConnectHandler* handler, ISocketParams* params);

    LanClient(OnConnectHandler* handler, ISocketParams* params);
    SocketConnect* getSocketConnect() { return &connection_; }

    void sessionOpened(SocketConnect*) override { onPostExecute(true); }
    void exceptionCaught(SocketConnect*, const std::exception*) override { onPostExecute(false); }
    void sessionClosed(SocketConnect*) override { onPostExecute(false); }
    void onSessionOpened(SocketConnect*) override {}
    void onSessionClosed(SocketConnect* connection) override { connection->closeSession(); }
    void onProgressUpdate(int progress) { handler_->onConnect(progress); }

private:
    void doInBackground();
    void openSession();
    void onPostExecute(bool connected);

    OnConnectHandler* handler_;
    SocketConnect connection_;
    SocketThread attempt_{connection_};
    Subscription success_;
    Subscription failure_;
};

}  // namespace tarno
