#include "net/SocketConnect.h"

#include "engine/core/NotificationCenter.h"
#include "net/ODSocket.h"
#include "util/MyLog.h"

namespace tarno {
namespace {

RefPtr<ODSocket> currentSession;

}  // namespace

SocketConnect::SocketConnect() : mTag(std::to_string(++socketCount) + "socketconnect:") {
    mHandlerObserver = makeRef<SessionHandlerObserver>(this);
    mSessionStateHandler = makeRef<SessionStateObserver>();
    MyLog::d("socket connect create tag  %s", mTag);
}

void SocketConnect::setSession(ODSocket* socket) {
    currentSession = socket;
    handClosed_ = false;
}

ODSocket* SocketConnect::getSession() {
    return currentSession;
}

void SocketConnect::closeSession() {
    if (!hasSession()) return;
    handClosed_ = true;
    currentSession = nullptr;
    MyLog::d("session of %s closed", mTag);
}

void SocketConnect::registerOnSessionListener(OnSessionListener* listener) {
    mSessionStateHandler->registerOnSessionListener(listener);
}

void SocketConnect::unregisterOnSessionListener(OnSessionListener* listener) {
    mSessionStateHandler->unregisterOnSessionListener(listener);
}

void SocketConnect::sendOn(const SocketConnect* connection, SmartMessageData* message) {
    // Told first, so that whoever keeps the server's clock can set it before the request arrives.
    NotificationCenter::instance().post(kRequestNotice, message);
    if (isValid(connection) && connection->mSocketParams) {
        connection->mSocketParams->getProtocolCodecFactory().getEncoder().encoder(*currentSession, *message);
    }
}

}  // namespace tarno
