#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

/// The process's one window and its OpenGL ES 2 context.
class Window {
public:
    struct Options {
        std::string title = "Tarno";
        Size size = kScreenSize;
        /// Draws into a buffer that needs no display.
        bool offscreen = false;
        bool vsync = true;
    };

    /// Posted after the context was made anew.
    static constexpr const char* kContextRestored = "event_come_to_foreground";

    /// Gives null, and a one-line reason, when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> open(const Options& options, std::string& whyNot);
    ~Window();

    /// In the units of mouse positions.
    Size getSize() const;
    Size getPixelSize() const;
    void present();
    /// Replaces a lost context; textures and programs are reloaded as they are next drawn.
    bool recreateContext();

    /// Changes with each new context; 0 while there is none.
    static int contextNumber();

private:
    Window() = default;
    bool createContext();
    void dropContext();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = true;
};

}  // namespace engine
