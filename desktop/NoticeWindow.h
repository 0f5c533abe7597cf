#pragma once

#include <memory>
#include <string>

#include "engine/render/Window.h"

namespace engine {
struct Bitmap;
}

namespace desktop {

/// A window of the game's own that shows a title and a text, for when the system's message box cannot.
class NoticeWindow {
public:
    /// Null, with the reason, when no window can open. The options' size and title are the notice's own.
    static std::unique_ptr<NoticeWindow> open(const std::string& title, const std::string& text,
                                              engine::Window::Options options, std::string& whyNot);
    ~NoticeWindow();

    /// Shows it until it is closed, or Escape, Return or Space is pressed.
    void run();
    /// Handles the events that wait and draws it once; false once it is to close.
    bool showFrame();
    /// Draws it and reads back what the window shows.
    engine::Bitmap capture();

private:
    explicit NoticeWindow(std::unique_ptr<engine::Window> window) : window_(std::move(window)) {}

    std::unique_ptr<engine::Window> window_;
};

}  // namespace desktop
