#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

namespace support {

/// A test with an empty scene on stage. It needs a window only once it draws.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    Stage();
    ~Stage() override;

    static engine::Director& director() { return engine::Director::instance(); }
    static engine::Scene& scene() { return *director().getRunningScene(); }
    /// Runs frames for a time; background loads end between them.
    static void run(float seconds, float step = kFrame);
    static void tap(engine::Vec2 point);
    static void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Of the widget at a path in the running scene; a missing one fails the test.
    static std::string shownText(std::string_view path);
    /// Taps the middle of the widget at a path, and runs a few frames.
    static void tapOn(std::string_view path);
    /// The texts of the toasts on show.
    static std::vector<std::string> toasts();

    /// The offscreen window, opened on first use.
    static engine::Window& window();
    static engine::Bitmap capture();
};

/// The actions of the requests sent, whether a connection took them or not, for as long as it exists.
class SentRequests {
public:
    SentRequests();
    const std::vector<int>& actions() const { return actions_; }
    /// The bodies of those requests, in the same order.
    const std::vector<std::string>& bodies() const { return bodies_; }
    void forget() {
        actions_.clear();
        bodies_.clear();
    }

private:
    std::vector<int> actions_;
    std::vector<std::string> bodies_;
    engine::Subscription watch_;
};

}  // namespace support
