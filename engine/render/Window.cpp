/*
 * Opens the SDL window with its OpenGL ES 2 context and numbers the contexts. The order in `open`
 * matters: hints and environment before SDL's video starts, GL attributes before the window is
 * created, the context last. Textures and shader programs compare the number they stored with
 * `contextNumber` to learn that their GL objects are gone.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/NotificationCenter.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr Size kSmallestWindow{480, 270};

// This count only grows, so a number is never used twice: the first context is 1 and its
// replacement 2, with `currentContext` at 0 in between.
int contextsMade = 0;
int currentContext = 0;

// With no display SDL quietly falls back to a driver that shows nothing.
bool isShownToNobody() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A set variable means that the driver was asked for, as `open` does for `offscreen`, so it is
    // then accepted.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<Window> Window::open(const Options& options, std::string& whyNot) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Trying Wayland where there is none makes its library print a complaint of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    // The variable outranks the driver hint above, and SDL reads it when video starts.
    if (options.offscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    // Made only after SDL's video has started, because the destructor shuts it down. From here on,
    // each early return cleans up through that destructor.
    std::unique_ptr<Window> window(new Window);
    if (isShownToNobody()) {
        whyNot = "no display: neither X11 nor Wayland answers";
        return nullptr;
    }
    // SDL uses these attributes to choose the window's pixel format, so they must be set before
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    window->vsync_ = options.vsync;
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.width, options.size.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_ || !window->createContext()) {
        whyNot = fmt::format("no OpenGL ES 2 window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

Window::~Window() {
    // The context goes before the window that it draws to.
    dropContext();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    currentContext = ++contextsMade;
    // The swap interval belongs to the current context, so each new one needs it set again.
    SDL_GL_SetSwapInterval(vsync_ ? 1 : 0);
    return true;
}

void Window::dropContext() {
    // Clearing the pointer makes a second call harmless, such as the destructor's after a failed
    // `recreateContext`.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    currentContext = 0;
}

bool Window::recreateContext() {
    dropContext();
    // After a failure the number stays 0 and nothing is posted.
    if (!createContext()) return false;
    NotificationCenter::instance().post(kContextRestored);
    return true;
}

int Window::contextNumber() {
    return currentContext;
}

Size Window::getSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

// Can be larger than `getSize` on a high-density display, as the window allows such drawing.
Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
