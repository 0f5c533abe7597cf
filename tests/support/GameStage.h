#pragma once

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "net/ResponseResult.h"
#include "tests/support/Stage.h"
#include "util/Constants.h"

namespace support {

/// A stage for the game's screens: the tables loaded, and a blank player signed in.
class GameStage : public Stage {
protected:
    GameStage() {
        tarno::tables().load();
        tarno::userManager().setUserInfo(engine::makeRef<tarno::UserInfo>());
    }

    /// Answers the request of this action that waits. With no connection a request is refused on the next
    /// frame, so the answer must come before the next frame runs: after `press`, or after adding a screen
    /// that asks on enter.
    static void answer(tarno::Msg id, engine::Ref* record) {
        tarno::ResponseResult* result = tarno::ResponseResult::create();
        result->setAction(id);
        result->setResult(record);
        engine::NotificationCenter::instance().post(tarno::AppConstant::SOCKET_BROCAST_ACTION, result);
        run(kFrame);
    }
    /// Refuses it, with the server's reason, under the same condition.
    static void refuse(tarno::Msg id, const std::string& reason) {
        tarno::ResponseResult* result = tarno::ResponseResult::create();
        result->setAction(id);
        result->setErrorMsg(reason);
        engine::NotificationCenter::instance().post(tarno::AppConstant::SOCKET_BROCAST_ACTION, result);
        run(kFrame);
    }
    /// Whether the widget at a path is there and drawn.
    static bool isOnShow(std::string_view path) {
        const engine::Widget* widget = engine::findWidget(scene(), path);
        return widget && widget->isDrawn();
    }
    /// Touches the middle of a widget and lets go, running no frame, so that what it sends can be answered.
    static void press(std::string_view path) { press(tarno::widgetIn(scene(), path)); }
    static void press(const tarno::Widget& widget) {
        const engine::Vec2 middle = widget.getWorldBox().center();
        director().touchBegan(middle);
        director().touchEnded(middle);
    }
};

}  // namespace support
