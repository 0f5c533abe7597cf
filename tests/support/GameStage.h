#pragma once

#include "engine/core/NotificationCenter.h"
#include "kit/Screen.h"
#include "net/ResponseResult.h"
#include "tests/support/Stage.h"
#include "util/Constants.h"

namespace support {

/// A full screen with nothing on it, which answers refusals as every screen does.
class BlankScreen : public tarno::TopLayer {
    CREATABLE(BlankScreen);

protected:
    void initView() override { adoptLayout(tarno::Widget::create()).setSize(tarno::kScreenSize); }
};

/// A stage for the game's screens: the tables loaded, and a blank player signed in.
class GameStage : public Stage {
protected:
    GameStage() {
        tarno::tables().load();
        tarno::userManager().setUserInfo(engine::makeRef<tarno::UserInfo>());
    }

    static constexpr const char* kRefusal = "Refused for a test.";

    /// Answers the request of this action that waits, as the screens hear it. With no connection a request is
    /// refused on the next frame, so the answer must come before the next frame runs: after `press`, or after
    /// adding a screen that asks on enter.
    static void answer(tarno::Msg id, engine::Ref* record) {
        broadcast(id, record, {});
        run(kFrame);
    }
    /// Refuses it, with the server's reason, under the same condition.
    static void refuse(tarno::Msg id, const std::string& reason) {
        broadcast(id, nullptr, reason);
        run(kFrame);
    }
    /// Delivers a reply or a push as the connection does: to the screens, then to the player's state, and
    /// runs a few frames. A null record is a refusal with the given text. It too must come before any frame
    /// has run since the request went.
    static void deliver(tarno::Msg id, engine::Ref* record, const char* refusal = kRefusal) {
        tarno::userManager().receiveMsg(broadcast(id, record, record ? "" : refusal));
        run(0.1f);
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

    /// Hands a reply or a refusal to the screens and runs no frame, as two replies that come together.
    static tarno::ResponseResult* broadcast(tarno::Msg id, engine::Ref* record,
                                            const std::string& refusal = {}) {
        tarno::ResponseResult* reply = tarno::ResponseResult::create();
        reply->setAction(id);
        reply->setResult(record);
        if (!refusal.empty()) reply->setErrorMsg(refusal);
        engine::NotificationCenter::instance().post(tarno::AppConstant::SOCKET_BROCAST_ACTION, reply);
        return reply;
    }

    /// Records of one kind, as a reply lists them, each set from a pair of values by two setters:
    /// `recordsOf<RewardItem>(pairs, &RewardItem::setItemFlag, &RewardItem::setItemNum)`.
    template <class Record, class Pairs, class First, class Second>
    static engine::RefVector<Record> recordsOf(const Pairs& pairs, First first, Second second) {
        engine::RefVector<Record> records;
        for (const auto& [a, b] : pairs) {
            Record* record = records.emplace_back(Record::create()).get();
            (record->*first)(a);
            (record->*second)(b);
        }
        return records;
    }
};

}  // namespace support
