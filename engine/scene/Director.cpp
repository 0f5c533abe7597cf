/*
 * Runs the frame: it changes scenes, advances the scheduler, draws the fade and passes input on. A
 * requested scene waits in `next_` until `tick` calls `changeScene`, which makes it the running
 * one and keeps the old one in `outgoing_` while a fade lasts. `finishChange` then ends the
 * change. Touches and keys are dropped as long as `next_` or `outgoing_` is set.
 */
#include "engine/scene/Director.h"

#include "engine/core/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// In seconds: after a stall of 3 seconds the scene moves on by only 0.25.
constexpr float kLongestStep = 0.25f;

void collectKeypadLayers(Node& node, RefVector<Layer>& layers) {
    auto* layer = dynamic_cast<Layer*>(&node);
    if (layer && layer->isKeypadEnabled()) layers.emplace_back(layer);
    for (const auto& child : node.getChildren()) collectKeypadLayers(*child, layers);
}

}  // namespace

Director& Director::instance() {
    static auto* const director = new Director;
    return *director;
}

void Director::tick(float seconds) {
    if (!animating_) return;
    seconds = std::exchange(resumed_, false) ? 0 : std::min(seconds, kLongestStep);
    // What other threads hand over once the frame has begun, as the reply to a request that a scene sends on
    // entering, waits for the next frame however quickly it comes.
    const arrivals::Frame frame;
    // Done before the update, so that a new scene gets its first step in the frame in which it
    // enters.
    if (next_) changeScene();
    Scheduler::instance().update(seconds);
    if (outgoing_) {
        fadeElapsed_ += seconds;
        if (fadeElapsed_ >= running_->getFadeIn()) finishChange();
    }
    Node::startNewActions();
    Settings::instance().flush();
    drainAutoreleasePool();
}

void Director::changeScene() {
    // A request during a fade ends that fade at once, so no more than two scenes are ever held on
    // stage.
    if (outgoing_) finishChange();
    // `touchEnded` passes nothing on during a change, so a touch in progress would never see its
    // end.
    TouchDispatcher::instance().cancel();
    // Asking for the scene already on show only clears the request; it neither exits nor enters
    // again.
    if (next_ == running_) return replaceScene(nullptr);
    outgoing_ = std::exchange(running_, std::exchange(next_, nullptr));
    fadeElapsed_ = 0;
    const bool fades = outgoing_ && running_->getFadeIn() > 0;
    // Without a fade the old scene exits before the new one enters. With one, both run until
    // `finishChange` takes the old one off.
    if (outgoing_ && !fades) outgoing_->onExit();
    running_->onEnter();
    if (!fades) finishChange();
}

void Director::finishChange() {
    const RefPtr<Scene> old = std::exchange(outgoing_, nullptr);
    // After a change without a fade the old scene has already exited and must not do so twice.
    if (old && old->isRunning()) old->onExit();
    running_->onEnterTransitionDidFinish();
    if (!old) return;
    old->cleanUp();
    old->keepForFrame();
}

void Director::draw(Size pixels) {
    Renderer& renderer = Renderer::instance();
    renderer.begin(pixels, kScreenSize, colors::kBlack);
    // From -1 to 1 over a fade; the screen is black at 0.
    const float phase = outgoing_ ? 2 * fadeElapsed_ / running_->getFadeIn() - 1 : 1;
    if (Scene* scene = phase < 0 ? outgoing_ : running_) scene->visit(renderer, {}, 255);
    renderer.fill({{}, kScreenSize}, {{}, Color::mix(colors::kBlack, colors::kClear, std::abs(phase))});
    renderer.end();
}

Bitmap Director::capture() {
    draw(kScreenSize);
    return Renderer::instance().readPixels();
}

void Director::startAnimation() {
    resumed_ = !std::exchange(animating_, true);
}

// The scenes exit and clean up while the director still holds them. Assigning a fresh state then
// releases them, drops a pending request and also resets the frame interval and the end flag.
void Director::reset() {
    TouchDispatcher::instance().cancel();
    for (Scene* scene : {outgoing_.get(), running_.get()}) {
        if (!scene) continue;
        scene->onExit();
        scene->cleanUp();
    }
    *this = {};
    Node::startNewActions();
    Scheduler::instance().setTimeScale(1);
    drainAutoreleasePool();
}

void Director::touchBegan(Vec2 location) {
    if (isChangingScene()) return;
    // A touch outside the focused field takes the focus away and still goes on to the scene.
    if (TextField* field = TextField::focused(); field && !field->hits(location)) field->blur();
    TouchDispatcher::instance().begin(location);
}

void Director::touchMoved(Vec2 location) {
    if (!isChangingScene()) TouchDispatcher::instance().move(location);
}

void Director::touchEnded(Vec2 location) {
    if (!isChangingScene()) TouchDispatcher::instance().end(location);
}

void Director::pressBack() {
    // While a field has the focus, the back key only closes it; the next press reaches the layers.
    if (TextField* field = TextField::focused()) return field->blur();
    pressKey(&Layer::onBackKey);
}

void Director::pressMenu() {
    pressKey(&Layer::onMenuKey);
}

void Director::pressKey(void (Layer::*handler)()) {
    if (!running_ || isChangingScene()) return;
    // The layers are gathered first because a handler may change the node tree. One that an
    // earlier handler took off the stage is then skipped by the `isRunning` check.
    RefVector<Layer> layers;
    collectKeypadLayers(*running_, layers);
    for (const auto& layer : layers) {
        if (layer->isRunning()) (layer.get()->*handler)();
    }
}

}  // namespace engine
