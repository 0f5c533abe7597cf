/*
 * Drives the tutorial by three ids: the chain, the step on show and the last step done, with 0 for
 * none. A window reports itself to showGuide, which takes the chain's next step, or the first that
 * can start from a chain not begun, and hands it to offer; the verdict of GuideMap then has it
 * shown, queued, skipped or left. notifyGuideExecute finishes the step on show, saves it and moves
 * on, unless the step asks for a wait, which notifyWaitEnd ends.
 */
#include "guide/GuideHelper.h"

#include "data/ConfigManager.h"
#include "guide/GuideUI.h"

namespace tarno {
namespace {
using Verdict = GuideMap::Verdict;
constexpr float kQueueInterval = 1.f / 24;
}  // namespace

GuideHelper* GuideHelper::getInstance() {
    static auto* const helper = new GuideHelper;
    return helper;
}

GuideHelper::GuideHelper()
    : closed_(GuideCache::getInstance()->getIsExitFalg()),
      factory_(makeRef<GuideUIFactory>([this] { abandonStep(); })) {}

void GuideHelper::showLayerGuide(Node* layer, GuideWindow windowId, OnGuideListener* listener) {
    AbstractWindowInfo* window = WindowInfo::create(layer, windowId);
    window->setGuideListener(listener);
    showGuide(window, false);
}

void GuideHelper::showGuide(AbstractWindowInfo* window, bool deferred) {
    if (closed_ || showing_) return;
    // During a wait a report only replaces window_, so that notifyWaitEnd offers the next step on
    // the window reported last.
    if (waiting_ && !isWaitLost(*window)) {
        window_ = window;
        return;
    }
    waiting_ = false;
    Guide* step = isGuiding() ? getNextStepGuide() : findFirstGuide(*window);
    if (!step) return doSomethingIfNoNextGuide();
    offer(window, *step, true, deferred);
}

void GuideHelper::offer(AbstractWindowInfo* window, Guide& step, bool alreadyGuiding, bool deferred) {
    if (!window || !window->getWindow()) return;
    const Verdict verdict = GuideMap::isTriggerGuide(*window, step, alreadyGuiding);
    if (verdict == Verdict::Skip) {
        // Must be set before skipGuide, whose doNextGuide reads window_ both to note what is
        // waited on and to offer the step after.
        window_ = window;
        skipGuide(step);
    } else if (verdict == Verdict::Start && deferred) {
        startUpdate();
        queue_.push_back({&step, window});
    } else if (verdict == Verdict::Start) {
        doGuideStart(window, step);
    }
}

Guide* GuideHelper::findFirstGuide(const AbstractWindowInfo& window) {
    // Only chains not begun: one left part way, by signing out, say, is not taken up again.
    for (const auto& start : GuideCache::getInstance()->getCanCheckGuides()) {
        if (Guide* step = firstStartingStep(window, start.guideId)) {
            mainGuideId_ = start.mainGuideId;
            // Ids left by an earlier chain would make getNextStepGuide go on from there.
            currentId_ = previousId_ = 0;
            return step;
        }
    }
    return nullptr;
}

Guide* GuideHelper::firstStartingStep(const AbstractWindowInfo& window, int guideId) {
    bool skipped = false;
    for (Guide* step = GuideMap::mapGuide(guideId); step; step = GuideMap::mapGuide(step->getNextGuideId())) {
        // The exchange yields false for the first step and true after it, so only the first has
        // its required earlier step checked. Steps passed over are not saved here; they count as
        // done once a later step of the chain is saved.
        const Verdict verdict = GuideMap::isTriggerGuide(window, *step, std::exchange(skipped, true));
        if (verdict == Verdict::NotNow) break;
        if (verdict == Verdict::Start) return step;
    }
    return nullptr;
}

Guide* GuideHelper::getNextStepGuide() const {
    // Goes by the last step done, not the one on show, so a step that was abandoned is found
    // again.
    const Guide* previous = GuideMap::mapGuide(previousId_);
    return previous ? GuideMap::mapGuide(previous->getNextGuideId()) : nullptr;
}

bool GuideHelper::isGuiding() const {
    return !closed_ && (showing_ || (isHasMainGuide() && isHasNextGuide(GuideMap::mapGuide(currentId_))));
}

void GuideHelper::doGuideStart(AbstractWindowInfo* window, Guide& step) {
    // Tested again here because a queued step may come up after another has started or after its
    // window has gone.
    if (showing_ || !window->getWindow()) return;
    window_ = window;
    showing_ = true;
    currentId_ = step.getGuideId();
    if (OnGuideListener* listener = window->getGuideListener()) listener->onGuideStart(&step);
    factory_->showGuideUI(*window, step);
}

void GuideHelper::notifyGuideExecute(Guide* step) {
    if (!isGuiding() || !showing_) return;
    Guide* current = GuideMap::mapGuide(currentId_);
    // mapGuide builds a new object on each call, so steps are compared by value; pointers would
    // not match.
    if (!current || !current->isEqual(step)) return;
    doGuideFinish(*current);
    doNextGuide(*current, true);
}

void GuideHelper::doGuideFinish(Guide& step) {
    factory_->closeGuideUI();
    // Must be cleared before the next step is offered, since doGuideStart refuses to start while
    // one is showing.
    showing_ = false;
    previousId_ = step.getGuideId();
    if (OnGuideListener* listener = window_->getGuideListener()) listener->onGuideFinish(&step);
    GuideCache::getInstance()->saveCompleteMainGuideId(mainGuideId_, previousId_);
}

void GuideHelper::doNextGuide(const Guide& step, bool deferred) {
    // A wait after a chain's last step could never be ended, and would hold up every later chain.
    waiting_ = step.getIsNextGuideNeedWaitNotify() && isHasNextGuide(&step);
    if (waiting_) {
        waitingOn_ = window_;
    } else {
        showNextStepGuide(deferred);
    }
}

// What a step waits for comes from its screen, which may be built anew on the way (after a fight, say); back
// on the hub with that screen gone, it can no longer come.
bool GuideHelper::isWaitLost(const AbstractWindowInfo& reported) const {
    return reported.getWindowId() == GuideWindow::Hub && (!waitingOn_ || !waitingOn_->getWindow());
}

void GuideHelper::showNextStepGuide(bool deferred) {
    Guide* next = getNextStepGuide();
    if (!next) return doSomethingIfNoNextGuide();
    offer(window_, *next, false, deferred);
}

void GuideHelper::notifyWaitEnd() {
    // isGuiding is asked first, so outside a chain the waiting flag is left as it was.
    if (isGuiding() && std::exchange(waiting_, false)) showNextStepGuide(false);
}

void GuideHelper::skipGuide(const Guide& step) {
    // Both ids move: isGuiding looks for a step after currentId_, and getNextStepGuide for one
    // after previousId_.
    currentId_ = previousId_ = step.getGuideId();
    GuideCache::getInstance()->saveCompleteMainGuideId(mainGuideId_, previousId_);
    doNextGuide(step, true);
}

// The step's window has left the stage; the step comes again when such a window next reports itself.
void GuideHelper::abandonStep() {
    showing_ = false;
    currentId_ = previousId_;
}

void GuideHelper::doSomethingIfNoNextGuide() {
    mainGuideId_ = currentId_ = previousId_ = 0;
    window_ = waitingOn_ = nullptr;
}

void GuideHelper::closeGuideOptions() {
    closed_ = true;
    resetGuide();
}

void GuideHelper::resetGuide() {
    // Drops only what is held in memory; the progress saved in the settings stays.
    factory_->closeGuideUI();
    showing_ = waiting_ = false;
    queue_.clear();
    doSomethingIfNoNextGuide();
}

void GuideHelper::startUpdate() {
    if (!queueTimer_.isActive())
        queueTimer_ = Scheduler::instance().every(kQueueInterval, [this](float) { update(); });
}

void GuideHelper::update() {
    if (queue_.empty()) return;
    const Message message = std::move(queue_.front());
    // Taken off before the start, because that calls a listener which may add to the queue or
    // clear it. One step is handled per tick.
    queue_.pop_front();
    doGuideStart(message.window, *message.guide);
}

}  // namespace tarno
