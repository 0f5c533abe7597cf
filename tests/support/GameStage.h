#pragma once

#include "kit/Screen.h"
#include "tests/support/Stage.h"

namespace support {

/// A stage for the game's screens: the tables loaded, and a blank player signed in.
class GameStage : public Stage {
protected:
    GameStage() {
        tarno::tables().load();
        tarno::userManager().setUserInfo(engine::makeRef<tarno::UserInfo>());
    }
};

}  // namespace support
