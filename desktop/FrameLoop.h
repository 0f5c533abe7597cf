#pragma once

#include <functional>

#include "engine/render/Window.h"
#include "engine/scene/Director.h"

union SDL_Event;

namespace desktop {

/// Turns the window's events into the game's input, and runs frames until the game or the player ends it.
class FrameLoop {
public:
    FrameLoop(engine::Window& window, engine::Application& application, std::function<void()> onShake);
    void run();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);
    void followKeyboardFocus();
    engine::Vec2 toScreen(int x, int y) const;

    engine::Window& window_;
    engine::Application& application_;
    std::function<void()> onShake_;
    bool inBackground_ = false;
    bool composing_ = false;
};

}  // namespace desktop
