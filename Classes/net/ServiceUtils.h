#pragma once

#include "net/SessionHandlers.h"
#include "net/SocketParams.h"

namespace tarno {

/// Builds what a connection to the game server needs.
class ServiceUtils {
public:
    /// Without a port or an address, those of the server table's current row; with no such row the
    /// connect fails.
    static ISocketParams* makeSocketParam(int port, const std::string& address);
    /// The handler that posts every result under `AppConstant::SOCKET_BROCAST_ACTION`.
    static GeneralSessionHandler* getGeneralSessionHandler();

    /// The row of the server table to fall back on.
    static constexpr int sCurrID = 1;
};

}  // namespace tarno
