/*
 * Shows a floating notice made from a text layout or from a given node. `toast` and `toastPicture`
 * create it and call `show`, which adds it to the running scene and starts a deferred one. The
 * movement ends in `removeme`, which reports the closing and removes the notice.
 */
#include "dialog/MoveToDisappear.h"

#include "kit/Screen.h"

namespace tarno {
namespace {
constexpr int kToastPriority = 128;
/// A notice waits, rises, rests and fades.
constexpr float kWaitSeconds = 0.2f, kRiseSeconds = 0.6f, kRestSeconds = 0.1f, kFadeSeconds = 0.4f;
constexpr Vec2 kRise{0, 110};
}  // namespace

void MoveToDisappear::initView() {
    // A notice that answered refusals would toast again on every refusal while it floats.
    ignoreReplies();
    content_ ? initWithNode() : initWithMsg();
    if (!deferred_) disappear();
}

void MoveToDisappear::initWithMsg() {
    loadLayout("tishiBox.csb");
    getSceneLayer()->setTouchPriority(kToastPriority);
    setText("Label_Text", text_);
    // Without a `topPanel` in the layout, `moving_` stays the notice itself.
    if (Widget* panel = findWidget(*this, "topPanel")) moving_ = panel;
}

void MoveToDisappear::initWithNode() {
    add(Sprite::create("common/tishi_box.png"), kScreenCenter);
    add(content_.get(), kScreenCenter);
}

void MoveToDisappear::show() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    scene->addChild(this, SceneZ::Toast);
    // A notice that is not deferred has already started in `initView`, so it must not start a
    // second time here.
    if (deferred_) disappear();
}

// The steps add up to 0.2 + 0.6 + 0.1 + 0.4 = 1.3 seconds before `removeme` runs.
void MoveToDisappear::disappear() {
    moving_->runAction(
        act::sequence({act::delay(kWaitSeconds), act::moveBy(kRiseSeconds, kRise), act::delay(kRestSeconds),
                       act::fadeOut(kFadeSeconds), act::call([this] { removeme(); })}));
}

void MoveToDisappear::removeme() {  // NOLINT(bugprone-virtual-near-miss): a fixed name
    // The member is emptied before the call, so a repeated `removeme` cannot report the closing
    // twice.
    if (const auto callback = std::exchange(mCloseCallBack, {})) callback();
    removeFromParent();
}

MoveToDisappear* toast(const std::string& text) {
    MoveToDisappear* notice = MoveToDisappear::create(text, true);
    notice->show();
    return notice;
}

MoveToDisappear* toast(Text text) {
    return toast(textOf(text));
}

MoveToDisappear* toastPicture(const std::string& picture) {
    MoveToDisappear* notice = MoveToDisappear::create(Sprite::create(picture));
    notice->show();
    return notice;
}

}  // namespace tarno
