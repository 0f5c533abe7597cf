#pragma once

#include "Prelude.h"
#include "engine/scene/Director.h"

namespace tarno {

class SocketConnect;

/// The one application object: it launches the game and holds the live server connection.
class GameApplication : public Application {
public:
    static GameApplication* getInstance();

    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    /// Null until the first attempt to connect.
    SocketConnect* socketConnect = nullptr;

private:
    Timer pump_;
};

}  // namespace tarno
