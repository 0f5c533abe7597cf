#pragma once

#include "net/SessionHandlers.h"
#include "net/SocketParams.h"

namespace tarno {

/// One connection to the game server: its parameters, notification names, parser and handler chain.
class SocketConnect {
    PROPERTY(std::string, Tag);
    PROPERTY(RefPtr<ISocketParams>, SocketParams);
    PROPERTY(RefPtr<SessionHandlerObserver>, HandlerObserver);
    PROPERTY(RefPtr<SessionStateObserver>, SessionStateHandler);

public:
    /// Posted with the `SmartMessageData` of every request before it goes, also of one dropped for want of a
    /// session.
    static constexpr const char* kRequestNotice = "socketconnect:request";

    SocketConnect();
    SocketConnect(const SocketConnect&) = delete;

    std::string getSuccessTag() const { return mTag + "success"; }
    std::string getFaildTag() const { return mTag + "faild"; }
    IMessageHandle* getMessageHandle() const { return messageHandle_; }
    void setMsgHandler(IMessageHandle* handle) { messageHandle_ = handle; }

    /// The process has one current session, which every connection sends on.
    void setSession(ODSocket* socket);
    static ODSocket* getSession();
    static bool hasSession() { return getSession() != nullptr; }
    /// Forgets the current session; its socket stays open until the server closes it.
    void closeSession();
    bool isHandClosed() const { return handClosed_; }
    static bool isValid(const SocketConnect* connection) { return connection && hasSession(); }

    void registerSessionHandler(OnSessionHandler* handler) { mHandlerObserver->registerListener(handler); }
    void removeSessionHandler(OnSessionHandler* handler) { mHandlerObserver->removeListener(handler); }
    void registerOnSessionListener(OnSessionListener* listener);
    void unregisterOnSessionListener(OnSessionListener* listener);

    /// Queues a request; without a session it is dropped.
    void sendMessage(SmartMessageData* message) const { sendOn(this, message); }
    /// As `sendMessage`, for a connection that may be null.
    static void sendOn(const SocketConnect* connection, SmartMessageData* message);

private:
    static inline int socketCount = 0;

    IMessageHandle* messageHandle_ = nullptr;
    bool handClosed_ = false;
};

}  // namespace tarno
