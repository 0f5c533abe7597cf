#pragma once

#include "engine/core/NotificationCenter.h"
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

    static constexpr const char* kRefusal = "Refused for a test.";

    /// Delivers a reply or a push as the connection does: to the screens, then to the player's state, and
    /// runs a few frames. A null record is a refusal with the given text. With no connection a request is
    /// refused on the next frame, so a reply that is to pair with it comes before any frame has run.
    static void deliver(tarno::Msg id, engine::Ref* record, const char* refusal = kRefusal) {
        tarno::ResponseResult* reply = tarno::ResponseResult::create();
        reply->setAction(id);
        reply->setResult(record);
        if (!record) reply->setErrorMsg(refusal);
        engine::NotificationCenter::instance().post(tarno::AppConstant::SOCKET_BROCAST_ACTION, reply);
        tarno::userManager().receiveMsg(reply);
        run(0.1f);
    }
};

}  // namespace support
