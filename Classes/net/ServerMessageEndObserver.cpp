#include "net/ServerMessageEndObserver.h"

#include "user/UserManager.h"

namespace tarno {

ServerMessageEndObserver* ServerMessageEndObserver::getInstance() {
    static const auto instance = makeRef<ServerMessageEndObserver>();
    return instance;
}

void ServerMessageEndObserver::messageReceived(SocketConnect*, ResponseResult* result) {
    UserManager::getInstance()->receiveMsg(result);
}

}  // namespace tarno
