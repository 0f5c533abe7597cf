/*
 * Shows a title, a text and a hint in a small window and waits until the player closes it. Opening
 * makes the window first and then gives the scene to the shared Director, and run repeats
 * showFrame until a closing event comes. The Director is reset on opening and again on
 * destruction, so a scene that it held before is not kept.
 */
#include "desktop/NoticeWindow.h"

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace desktop {
using namespace engine;
namespace {

/// Of the design's shape, so that the text keeps its own.
constexpr Size kWindowSize{800, 450};
constexpr Color kBackground{38, 32, 30};
constexpr Color kHintColor{190, 180, 165};
constexpr float kMargin = 60;
constexpr float kGap = 30;
constexpr int kRedrawMilliseconds = 100;

bool closes(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return true;
    if (event.type != SDL_KEYDOWN) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    return key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

Label* paragraph(const std::string& text, float fontSize, Color color, float height = 0) {
    Label* label = Label::create(text, fontSize, color);
    label->setAlignment(Align::Left, VerticalAlign::Top);
    label->setSize({kScreenSize.width - 2 * kMargin, height});
    label->setAnchor(anchors::kTopLeft);
    return label;
}

Scene* noticeScene(const std::string& title, const std::string& text) {
    auto* layer = ColorLayer::create(kBackground);
    const float top = kScreenSize.height - kMargin;
    const Label* heading = layer->add(paragraph(title, 34, colors::kWhite), {kMargin, top});
    Label* hint = layer->add(paragraph("Press Escape or close this window.", 20, kHintColor));
    // The hint stands on the lower margin, so it trades the top left anchor that paragraph sets
    // for the bottom left.
    hint->setAnchor(anchors::kBottomLeft);
    hint->setPosition({kMargin, kMargin});
    // A long text wraps, and shrinks to the room between the two.
    const float below = heading->getBoundingBox().y - kGap;
    // y grows upwards, so the room is what lies between the two, less a gap at each end: with the
    // heading's lower edge at 600 and the hint's top at 90, below is 570 and the height 450.
    layer->add(paragraph(text, 24, colors::kWhite, below - hint->getBoundingBox().top() - kGap),
               {kMargin, below});
    return Scene::with(layer);
}

}  // namespace

std::unique_ptr<NoticeWindow> NoticeWindow::open(const std::string& title, const std::string& text,
                                                 Window::Options options, std::string& whyNot) {
    options.title = title;
    options.size = kWindowSize;
    auto window = Window::open(options, whyNot);
    // Returns before the Director is touched, so a failure leaves its scene alone.
    if (!window) return nullptr;
    Director::instance().reset();
    Director::instance().replaceScene(noticeScene(title, text));
    Director::instance().tick(0);
    return std::unique_ptr<NoticeWindow>(new NoticeWindow(std::move(window)));
}

NoticeWindow::~NoticeWindow() {
    Director::instance().reset();
}

// Given no event to fill, the wait leaves what arrives in the queue, where the next showFrame
// finds it.
void NoticeWindow::run() {
    // Drawn again now and then, for a window uncovered.
    while (showFrame()) SDL_WaitEventTimeout(nullptr, kRedrawMilliseconds);
}

bool NoticeWindow::showFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (closes(event)) return false;
    }
    Director::instance().draw(window_->getPixelSize());
    window_->present();
    return true;
}

Bitmap NoticeWindow::capture() {
    Director::instance().draw(window_->getPixelSize());
    return Renderer::instance().readPixels();
}

}  // namespace desktop
