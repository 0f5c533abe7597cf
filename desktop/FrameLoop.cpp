/*
 * Drives the game from SDL: each round handles the waiting events, advances the director by the
 * time passed, matches text input to the focused field, and draws. The left mouse button acts as a
 * finger, and window positions are converted to design coordinates on the way in. Two flags steer
 * the loop: inBackground_ stops the frames while the window is minimized, and composing_ leaves
 * keys to the input method while it has unfinished text.
 */
#include "desktop/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/ui/TextField.h"

namespace desktop {
using namespace engine;

FrameLoop::FrameLoop(Window& window, Application& application, std::function<void()> onShake)
    : window_(window), application_(application), onShake_(std::move(onShake)) {}

void FrameLoop::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Director& director = Director::instance();
    for (auto lastFrame = Clock::now(); !director.isEnding();) {
        SDL_Event event;
        // In the background this blocks until something happens, so a minimized game does not
        // spin. The remaining events are then drained without waiting.
        if (inBackground_ && SDL_WaitEvent(&event)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        // Goes back to the loop's condition, so quitting while minimized still ends the loop.
        if (inBackground_) continue;

        // This moment starts both the time step and the sleep below. At an interval of 1/60 s the
        // goal is 15 ms, so a frame that took 5 ms sleeps for 10; one that took longer does not
        // sleep.
        const auto now = Clock::now();
        director.tick(Seconds(now - std::exchange(lastFrame, now)).count());
        followKeyboardFocus();
        director.draw(window_.getPixelSize());
        window_.present();
        // Where there is no vertical sync; a little short, so that it never costs a synced frame.
        std::this_thread::sleep_for(Seconds(director.getFrameInterval() * 0.9f) - (Clock::now() - now));
    }
}

void FrameLoop::handle(const SDL_Event& event) {
    Director& director = Director::instance();
    TextField* field = TextField::focused();
    switch (event.type) {
        case SDL_QUIT: return director.end();
        case SDL_KEYDOWN: return handleKey(event);
        case SDL_MOUSEMOTION:
            // Motion counts as a drag only while the left button is held, as a finger reports
            // nothing when it is off the screen.
            if (event.motion.state & SDL_BUTTON_LMASK)
                director.touchMoved(toScreen(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                director.touchBegan(toScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                director.touchEnded(toScreen(event.button.x, event.button.y));
            return;
        case SDL_TEXTINPUT:
            composing_ = false;
            if (field) field->insert(event.text.text);
            return;
        case SDL_TEXTEDITING:
            // An empty text means that the composition has ended or was cancelled.
            composing_ = event.edit.text[0] != '\0';
            if (field) field->setComposition(event.edit.text);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) setInBackground(true);
            // A minimized window can also come back maximized, so both events count as a return.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                setInBackground(false);
            }
            return;
        case SDL_RENDER_DEVICE_RESET:
            if (!window_.recreateContext()) director.end();
            return;
        default: return;
    }
}

void FrameLoop::handleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    TextField* field = TextField::focused();
    // During a composition, Return may pick a candidate and Backspace may edit the unfinished
    // text; neither should reach the field.
    if (field && composing_) return;
    // Stands before the repeat check, so holding Backspace keeps deleting while the other keys act
    // once per press.
    if (field && key == SDLK_BACKSPACE) field->backspace();
    if (event.key.repeat) return;
    if (field && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) field->blur();
    if (key == SDLK_ESCAPE) Director::instance().pressBack();
    if (key == SDLK_APPLICATION) Director::instance().pressMenu();
    // With a field focused, S is ordinary typing.
    if (!field && key == SDLK_s) onShake_();
}

void FrameLoop::setInBackground(bool inBackground) {
    // Passes on real changes only: maximizing a window that was already visible does not call
    // enterForeground().
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    inBackground ? application_.enterBackground() : application_.enterForeground();
}

void FrameLoop::followKeyboardFocus() {
    const TextField* field = TextField::focused();
    // Compares the focus with SDL's own state and acts only when they differ. It runs after the
    // tick, which may have moved the focus.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    // A composition left open in the previous field must not go on blocking keys.
    composing_ = false;
    if (!field) return SDL_StopTextInput();
    // Tells the input method where to put its list of candidates.
    const Rect box = ExactFit{window_.getSize()}.toWindow(field->getWorldBox());
    SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                  static_cast<int>(box.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

Vec2 FrameLoop::toScreen(int x, int y) const {
    // Built anew from the current window size, so positions stay right after a resize. Mouse
    // events use window units, hence getSize() and not the pixel size used for drawing.
    return ExactFit{window_.getSize()}.toDesign({x, y});
}

}  // namespace desktop
