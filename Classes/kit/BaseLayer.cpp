/*
 * Gives each screen and dialog its life cycle, loading lock, server replies and tutorial reports.
 * init first subscribes to the socket broadcast and then runs the three hooks, so a subclass fills
 * in the hooks and registers its handlers there. A request takes the lock, and its answer, or a
 * refusal heard by the layer, frees it. TopLayer adds a record of the full screen on show and the
 * exit dialog on the back key.
 */
#include "kit/BaseLayer.h"

#include "GameApplication.h"
#include "LoadingScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr int kExitDialogPriority = -128;
constexpr float kVeilScale = 5;

// Only silences, and never turns music on. It runs again on enter and exit because a screen may
// start music in between: the hub does so in initView, after the call in init.
void applyMusicSwitch() {
    if (Settings::instance().getBool("backgroundmusic", true)) return;
    audio::setMusicVolume(0);
    audio::stopMusic();
}

}  // namespace

SocketConnect* connection() {
    return GameApplication::getInstance()->socketConnect;
}

bool BaseLayer::init() {
    applyMusicSwitch();
    setKeypadEnabled(true);
    loadUI_ = LoadUI::create(this);
    Requests::instance();
    observe(AppConstant::SOCKET_BROCAST_ACTION, [this](Ref* result) {
        // The flag is read at each broadcast, so ignoreReplies works although the layer has
        // already subscribed. The cast is unchecked: whatever is sent under this action must be a
        // ResponseResult.
        if (observesReplies_) receiveMsg(*static_cast<ResponseResult*>(result));
    });
    // In this order initView can use the data and initFunction can use the widgets.
    initData();
    initView();
    initFunction();
    return true;
}

void BaseLayer::onEnter() {
    applyMusicSwitch();
    Layer::onEnter();
}

void BaseLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (guideReport_ == GuideReport::OnEntry) showGuide();
}

void BaseLayer::onExit() {
    applyMusicSwitch();
    Layer::onExit();
}

void BaseLayer::onBackKey() {
    MyLog::d("back key");
}

void BaseLayer::onMenuKey() {
    MyLog::d("menu key");
}

Widget& BaseLayer::loadLayout(const std::string& file) {
    return adoptLayout(readLayout(file));
}

// From here on widget() searches this root instead of the whole layer. The offset centres it: an
// 800 by 480 layout on a 960 by 640 screen is placed at (80, 80).
Widget& BaseLayer::adoptLayout(Widget* root) {
    sceneLayout_ = root;
    sceneLayer_ = add(TouchGroup::create(root), kScreenCenter - root->getSize().center());
    return *root;
}

void BaseLayer::setText(std::string_view path, std::string text) {
    showText(widget(path), std::move(text));
}

void BaseLayer::setImage(std::string_view path, const std::string& picture) {
    widget<ImageView>(path).setImage(picture);
}

void BaseLayer::onTap(std::string_view path, std::function<void()> action) {
    whenTapped(widget(path), std::move(action));
}

void BaseLayer::onGuidedTap(std::string_view path, std::function<void()> action) {
    onTap(path, [this, action = std::move(action)] {
        // Told first, since the action may leave the screen.
        notifyGuide();
        action();
    });
}

void BaseLayer::popIn() {
    // Large enough to cover the screen while the dialog is still small.
    if (Widget* veil = findWidget(*this, "Panel_black")) {
        veil->setAnchor(anchors::kCenter);
        veil->setPosition(kScreenCenter);
        veil->setScale(kVeilScale);
    }
    popInNode(*this);
}

void BaseLayer::playPanelSounds() {
    music().playOpenPanelEffect();
    closesWithSound_ = true;
}

void BaseLayer::removeMe() {
    // A layer that is already off its parent does nothing, so removeMe followed by a pending close
    // plays the sound once.
    if (!getParent()) return;
    removeFromParent();
    if (closesWithSound_) music().playClosePanelEffect();
}

void BaseLayer::close() {
    scheduleOnce("close", 0, [this] { removeMe(); });
}

Request& BaseLayer::own(Request& sent) {
    sent.screen_ = this;
    return sent;
}

Request& BaseLayer::unlocking(Request& sent) {
    sent.unlock_ = [this](bool succeeded) { endLoading(succeeded); };
    return sent;
}

// Gives callers something to chain on when the lock is held and nothing is sent. The one shared
// object is reset on each call, which drops callbacks left by the call before.
Request& BaseLayer::unsent() {
    static auto* const standIn = new Request;
    return *standIn = {};
}

void BaseLayer::receiveMsg(ResponseResult& result) {
    if (!result.getResult()) return onRefusal(result);
    // A handler may register another one while it runs. The count is taken beforehand, so the new
    // one waits for the next reply, and the deque keeps references to its elements valid when it
    // grows at the end.
    for (size_t i = 0, count = replyHandlers_.size(); i < count; ++i) {
        if (replyHandlers_[i].first == result.getAction()) replyHandlers_[i].second(*result.getResult());
    }
}

void BaseLayer::onRefusal(const ResponseResult& result) {
    endLoading(false);
    MyLog::d("System.out create faild");
    if (!result.getErrorMsg().empty()) toast(result.getErrorMsg());
}

void BaseLayer::beginLoading() {
    loadLock_.doLoading();
    loadUI_->showUI();
}

void BaseLayer::endLoading(bool succeeded) {
    succeeded ? loadLock_.doLoadSuccess() : loadLock_.doLoadFaild();
    loadUI_->removeUI();
}

void BaseLayer::showGuide() {
    // Callbacks may call this late, so a layer that is off stage reports nothing.
    if (guideWindow_ != GuideWindow::None && isRunning()) {
        GuideHelper::getInstance()->showLayerGuide(this, guideWindow_, this);
    }
}

void BaseLayer::notifyGuide() {
    GuideHelper::getInstance()->notifyGuideExecute(guideStep_);
}

void BaseLayer::onGuideFinish(Guide* step) {
    ServerMessageSender::sendUpdateGuideMessage(connection(), step->getMainGuideId(), step->getGuideId());
    // Another step may have started by now; only the finished one is forgotten.
    if (step->isEqual(guideStep_)) guideStep_ = nullptr;
}

void TopLayer::onEnter() {
    BaseLayer::onEnter();
    sCurrTopLayer = this;
}

void TopLayer::onEnterTransitionDidFinish() {
    sCurrTopLayer = this;
    BaseLayer::onEnterTransitionDidFinish();
}

void TopLayer::onExit() {
    BaseLayer::onExit();
    // In a transition the next screen can enter before this one exits, and clearing without the
    // check would wipe out its entry.
    if (sCurrTopLayer == this) sCurrTopLayer = nullptr;
}

void TopLayer::onBackKey() {
    Scene* scene = Director::instance().getRunningScene();
    // A second press of the back key closes the dialog again. It hangs on the scene under a fixed
    // tag, so it is found whichever layer handles the key.
    if (Node* shown = scene->getChildByTag(kExitDialogTag)) return shown->removeFromParent();
    SimpleDialog* dialog = SimpleDialog::create(textOf(Text::ConfirmExit), true);
    dialog->setOkCallback(exitDialogCallback);
    dialog->setLayerPriority(kExitDialogPriority);
    scene->addChild(dialog, SceneZ::ExitDialog, kExitDialogTag);
}

void TopLayer::leaveForHub() {
    constexpr float kFadeSeconds = 0.5f;
    Scene* loading = LoadingScene::sceneLoginToMainScene(LoadingView::ProgressBar);
    loading->setFadeIn(kFadeSeconds);
    Director::instance().replaceScene(loading);
}

void TopLayer::exitDialogCallback() {
    Director::instance().end();
}

}  // namespace tarno
