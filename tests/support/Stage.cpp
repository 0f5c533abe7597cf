/*
 * Puts an empty scene on stage for each test and drives the director by hand, turning seconds,
 * taps and drags into single ticks. Every wait goes through run, which keeps background loading in
 * step with the frames. Lookups by path report a missing widget as a test failure and carry on.
 */
#include "tests/support/Stage.h"

#include <thread>

#include "dialog/MoveToDisappear.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Worker.h"
#include "engine/ui/Widget.h"
#include "net/MessageData.h"
#include "net/SocketConnect.h"

namespace support {
using namespace engine;

Stage::Stage() {
    director().replaceScene(Scene::create());
    director().tick(0);
}

Stage::~Stage() {
    director().reset();
}

void Stage::run(float seconds, float step) {
    // Time is rounded to whole frames with at least one: 0.1 s at the default step gives 6, and 0
    // still gives 1.
    for (long frames = std::max(1L, std::lround(seconds / step)); frames > 0; --frames) {
        while (Worker::pendingJobs() > 0) std::this_thread::yield();
        director().tick(step);
    }
}

void Stage::tap(Vec2 point) {
    drag(point, point, 0);
}

void Stage::drag(Vec2 from, Vec2 to, int frames) {
    // With 0 frames, as tap uses it, the loop is skipped and nothing is divided by zero. Otherwise
    // the last move lands on `to`, since step / frames is then 1.
    director().touchBegan(from);
    for (int step = 1; step <= frames; ++step) {
        run(kFrame);
        director().touchMoved(from + (to - from) * (static_cast<float>(step) / frames));
    }
    director().touchEnded(to);
    run(kFrame);
}

namespace {
Widget* found(std::string_view path) {
    Widget* widget = findWidget(*Director::instance().getRunningScene(), path);
    if (!widget) ADD_FAILURE() << "no widget " << path;
    return widget;
}
}  // namespace

std::string Stage::shownText(std::string_view path) {
    const Widget* widget = found(path);
    return widget ? widget->getText() : std::string();
}

void Stage::tapOn(std::string_view path) {
    if (const Widget* widget = found(path)) tap(widget->getWorldBox().center());
    run(0.1f);
}

std::vector<std::string> Stage::toasts() {
    std::vector<std::string> shown;
    // Only direct children of the scene are considered, and the type check keeps out other nodes
    // that contain a "Label_Text".
    for (const auto& node : scene().getChildren()) {
        const Widget* text = findWidget(*node, "Label_Text");
        if (text && dynamic_cast<tarno::MoveToDisappear*>(node.get())) shown.push_back(text->getText());
    }
    return shown;
}

Window& Stage::window() {
    static std::string whyNot;
    // Opened once and released from its owner, so it stays open until the process ends. The reason
    // is static too, so that later calls after a failed opening throw the same text.
    static Window* const opened = Window::open({.offscreen = true, .vsync = false}, whyNot).release();
    if (!opened) throw std::runtime_error(whyNot);
    return *opened;
}

Bitmap Stage::capture() {
    window();
    return director().capture();
}

SentRequests::SentRequests()
    : watch_(
          NotificationCenter::instance().observe(tarno::SocketConnect::kRequestNotice, [this](Ref* message) {
              const auto& request = *static_cast<tarno::SmartMessageData*>(message);
              actions_.push_back(static_cast<int>(request.getAction()));
              bodies_.push_back(request.getData());
          })) {}

}  // namespace support
