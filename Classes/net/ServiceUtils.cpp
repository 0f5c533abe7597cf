#include "net/ServiceUtils.h"

#include "data/ConfigManager.h"
#include "engine/core/Log.h"
#include "util/Constants.h"
#include "util/MyLog.h"

namespace tarno {

ISocketParams* ServiceUtils::makeSocketParam(int port, const std::string& address) {
    constexpr long kConnectTimeoutMilliseconds = 10000;
    ISocketParams* params = DefaultSocketparams::create();
    if (port != 0 && !address.empty()) {
        params->setIP(address);
        params->setPort(port);
    } else if (const ServerConfig* server =
                   ConfigManager::getInstance()->getServerDictionary().get(sCurrID)) {
        params->setIP(server->getIp());
        params->setPort(server->getPort());
    } else {
        logging::contentFault("the server table has no row " + std::to_string(sCurrID));
    }
    MyLog::d("make socketparam ip= %s  port = %d", params->getIP(), params->getPort());
    params->setConnectTimeoutInMillis(kConnectTimeoutMilliseconds);
    return params;
}

GeneralSessionHandler* ServiceUtils::getGeneralSessionHandler() {
    return GeneralSessionHandler::create(AppConstant::SOCKET_BROCAST_ACTION);
}

}  // namespace tarno
