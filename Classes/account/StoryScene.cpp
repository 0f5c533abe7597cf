/*
 * Provides the black scene that plays the opening video and a separate story page that times
 * itself. The scene goes on to role creation whether the video completes or fails. The page starts
 * its reading time when it is built, fades, and then tells its listener, which has to be set
 * before the fade ends to hear of it.
 */
#include "account/StoryScene.h"

#include "account/CreateUserScene.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr float kStoryFontSize = 25;
constexpr float kWidestStory = kScreenSize.width - 100;
constexpr float kReadingSeconds = 3;
constexpr float kVeilFadeSeconds = 0.6f;
constexpr float kTextFadeSeconds = 0.3f;

}  // namespace

void StoryScene::initView() {
    addChild(ColorLayer::create(colors::kBlack));
    MyJni::getInstance()->showVedio("starto", this);
}

void StoryScene::skipCallback() {
    goTo(CreateUserScene::scene());
}

StoryView::StoryView(float, const std::string& text)
    : veil_(add(ColorLayer::create(colors::kBlack))),
      label_(add(Label::create(text, kStoryFontSize), kScreenCenter)) {
    setSize(kScreenSize);
    setAnchor(anchors::kCenter);
    // Only a text too wide for the screen gets a fixed box, which leaves 50 units free on either
    // side of the centred label; a shorter text keeps its own size.
    if (label_->getSize().width > kWidestStory) label_->setSize({kWidestStory, kScreenSize.height});
    scheduleOnce(kReadingSeconds, [this] { finishUpdate(); });
}

void StoryView::finishUpdate() {
    label_->runAction(act::fadeOut(kTextFadeSeconds));
    // The listener is called from the veil's sequence because that is the longer fade: the text is
    // gone after 0.3 seconds, the veil after 0.6.
    veil_->runAction(act::sequence({act::fadeOut(kVeilFadeSeconds), act::call([this] {
                                        if (listener_) listener_->onStoryEnd(this);
                                    })}));
}

}  // namespace tarno
