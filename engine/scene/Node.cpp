/*
 * Keeps the scene tree and carries stage events, time and drawing down through it. Entering or
 * leaving the stage, pausing and resuming all end in `syncClocks`, which makes timers and actions
 * run only while the node is active. New actions queue their node in a shared list that
 * `startNewActions` empties before a draw. Callbacks may change the tree or the action list at
 * nearly any point, so loops work on copies or fixed counts, and stopped actions are only nulled
 * until a step ends.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "node.update";
constexpr float kTapRadius = 10;

RefVector<Node>& nodesWithNewActions() {
    // Never destroyed, so the list stays usable while other static objects are torn down.
    static auto* const nodes = new RefVector<Node>;
    return *nodes;
}

}  // namespace

bool Touch::isDrag() const {
    return (location - start).length() > kTapRadius;
}

Node::~Node() {
    // Children may outlive this node through other references, and `parent_` is a raw pointer.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::setOpacity(int opacity) {
    // Clamped before it is stored: 300 becomes 255 and -5 becomes 0.
    look_.color.a = std::clamp(opacity, 0, 255);
}

void Node::setZOrder(int z) {
    look_.z = z;
    if (parent_) parent_->drawOrderStale_ = true;
}

Transform Node::toParentTransform() const {
    const Vec2 pivot = look_.size.at(look_.anchor);
    // For a 100 by 50 box anchored at its centre the pivot is (50, 25). Placed by corner at (10,
    // 10), the pivot goes to (60, 35), which leaves the unscaled, unturned corner at (10, 10).
    return Transform::place(look_.placedByCorner ? look_.position + pivot : look_.position, look_.rotation,
                            look_.scale, pivot);
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toChildTransform() * toParentTransform() : toParentTransform();
}

Transform Node::toChildTransform() const {
    Transform space = toWorldTransform();
    // Only the origin moves to where children are placed from; the axes stay this node's own.
    space.offset = space.apply(childOrigin());
    return space;
}

Vec2 Node::getWorldPosition() const {
    return parent_ ? parent_->toChildTransform().apply(look_.position) : look_.position;
}

bool Node::hits(Vec2 world) const {
    const auto covers = [world](const Node& node) {
        const Rect box{{}, node.getSize()};
        return !box.isEmpty() && box.contains(node.toLocal(world));
    };
    if (!covers(*this)) return false;
    // Ancestors that clip must cover the point too. An empty box covers nothing, so a clipping
    // ancestor without a size blocks every hit.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clipsChildren() && !covers(*node)) return false;
    }
    return true;
}

bool Node::isShown() const {
    return running_ && isDrawn() && (!parent_ || parent_->isShown());
}

void Node::addChild(Node* child) {
    if (!child) return;
    // No clean-up here: timers and actions survive a move to another parent.
    child->removeFromParent(false);
    children_.emplace_back(child);
    child->parent_ = this;
    drawOrderStale_ = true;
    if (!running_) return;
    child->onEnter();
    // The child's own `onEnter` may have taken it off stage again, hence the check.
    if (child->running_ && !child->arrived_) child->onEnterTransitionDidFinish();
}

void Node::addChild(Node* child, int z) {
    if (child) child->setZOrder(z);
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag) {
    if (child) child->setTag(tag);
    addChild(child, z);
}

void Node::removeFromParent(bool withCleanUp) {
    if (!parent_) return;
    // The parent's list may hold the last reference, and the code below still uses this node.
    keepForFrame();
    // It leaves the list first, so that what `onExit` does cannot remove it a second time.
    Node* const parent = parent_;
    // A nested call made from `onExit` finds nothing to erase and returns here. `parent_` stays
    // set until the end, so exit handlers can still reach the parent.
    if (std::erase(parent->children_, this) == 0) return;
    parent->drawOrderStale_ = true;
    if (running_) onExit();
    if (withCleanUp) cleanUp();
    parent_ = nullptr;
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild([](Node& child) { child.removeFromParent(); });
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() const {
    // Sorted only when an add, a removal or a new z has marked it stale. The stable sort keeps the
    // order of adding among equal z.
    if (std::exchange(drawOrderStale_, false)) {
        drawOrder_.assign(children_.begin(), children_.end());
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                         [](Node* a, Node* b) { return a->look_.z < b->look_.z; });
    }
    return drawOrder_;
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->look_.tag == tag) return child;
    }
    return nullptr;
}

Node* Node::findByName(std::string_view name) {
    if (look_.name == name) return this;
    for (const auto& child : children_) {
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

bool Node::isInside(const Node* ancestor) const {
    return parent_ && (parent_ == ancestor || parent_->isInside(ancestor));
}

void Node::forEachChild(const std::function<void(Node&)>& visit) {
    // The copy keeps the children alive and the loop valid while `visit` changes the list. Those
    // removed or moved meanwhile are skipped.
    for (const auto& child : RefVector<Node>(children_)) {
        if (child->parent_ == this) visit(*child);
    }
}

void Node::onEnter() {
    // Set first, so that children and subscribers added by the callbacks below are entered or
    // subscribed at once.
    running_ = true;
    if (touch_.enabled) touch_.registration = TouchDispatcher::instance().add(this);
    // The count is fixed before the loop: a subscriber added during it has already been called by
    // `whileOnStage` and would otherwise be called twice.
    for (size_t i = 0, count = stageSubscribers_.size(); i < count; ++i) {
        stageSubscriptions_.push_back(stageSubscribers_[i]());
    }
    syncClocks();
    forEachChild([this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    arrived_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.arrived_) child.onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    running_ = arrived_ = false;
    touch_.registration.reset();
    stageSubscriptions_.clear();
    // Timers and actions are only paused here and go on at the next entry.
    syncClocks();
    forEachChild([](Node& child) {
        if (child.running_) child.onExit();
    });
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) child->cleanUp();
}

void Node::whileOnStage(std::function<Subscription()> subscribe) {
    // Called before the move below, which empties `subscribe`.
    if (running_) stageSubscriptions_.push_back(subscribe());
    stageSubscribers_.push_back(std::move(subscribe));
}

void Node::observe(const std::string& name, std::function<void(Ref*)> observer) {
    whileOnStage([this, name, observer = std::move(observer)] {
        return NotificationCenter::instance().observe(name, observer, this);
    });
}

void Node::addTimer(std::string_view key, float seconds, bool once, TimerCallback callback) {
    // Finished timers go first, so a key whose single shot has fired can be scheduled afresh.
    std::erase_if(timers_, [](const NamedTimer& entry) { return !entry.timer.isActive(); });
    for (NamedTimer& entry : timers_) {
        // A pending key keeps its old callback, and the new one is dropped. Empty keys never
        // match, so unnamed timers run side by side.
        if (!key.empty() && entry.key == key) return entry.timer.setInterval(seconds);
    }
    Scheduler& scheduler = Scheduler::instance();
    timers_.push_back({std::string(key), once ? scheduler.once(seconds, std::move(callback), this)
                                              : scheduler.every(seconds, std::move(callback), this)});
    timers_.back().timer.setPaused(!isActive());
}

void Node::schedule(std::string_view key, float interval, TimerCallback callback) {
    addTimer(key, interval, false, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    addTimer(key, delay, true, [callback = std::move(callback)](float) { callback(); });
}

bool Node::isScheduled(std::string_view key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [key](const NamedTimer& entry) { return entry.key == key && entry.timer.isActive(); });
}

void Node::unschedule(std::string_view key) {
    std::erase_if(timers_, [key](const NamedTimer& entry) { return entry.key == key; });
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actions_.push_back({action});
    // One clock steps all actions of the node; `stepActions` drops it when none are left.
    if (!actionClock_.isActive()) {
        actionClock_ =
            Scheduler::instance().everyFrame([this](float seconds) { stepActions(seconds, false); }, this);
    }
    syncClocks();
    return action;
}

void Node::stepActions(float seconds, bool onlyNew) {
    // Steps may append actions, so the loop uses indexes and a fixed count; the newcomers wait for
    // a later pass. It ends early when a step pauses the node or takes it off stage.
    for (size_t i = 0, count = actions_.size(); i < count && isActive(); ++i) {
        // Holds the action through its own step, even if that step stops it and nulls the entry.
        const RefPtr<Action> action = actions_[i].action;
        const bool isNew = !std::exchange(actions_[i].started, true);
        if (!action || (onlyNew && !isNew)) continue;
        advancing_ = action;
        advancingStopped_ = false;
        if (isNew) action->start(*this);
        // A new action advances by 0 seconds, so the first draw shows its beginning.
        if (action->advance(*this, isNew ? 0 : seconds)) actions_[i].action = nullptr;
        advancing_ = nullptr;
    }
    std::erase_if(actions_, [](const RunningAction& entry) { return !entry.action; });
    if (actions_.empty()) actionClock_.reset();
}

void Node::startNewActions() {
    // An action's first step may run further actions; a chain without end goes on in the next frame.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !nodesWithNewActions().empty(); ++round) {
        // The list is emptied before stepping, so nodes queued by these steps fall to the next
        // round. A node queued twice is harmless: its second pass finds nothing new.
        for (const auto& node : std::exchange(nodesWithNewActions(), {})) node->stepActions(0, true);
    }
}

void Node::stopActionsIf(const std::function<bool(const Action&)>& matches) {
    for (RunningAction& entry : actions_) {
        if (!entry.action || !matches(*entry.action)) continue;
        if (entry.action == advancing_) advancingStopped_ = true;
        // Nulled rather than erased, since `stepActions` may be in the middle of this list.
        entry.action = nullptr;
    }
}

void Node::stopAction(const Action* action) {
    stopActionsIf([action](const Action& other) { return &other == action; });
}

void Node::stopActionByTag(int tag) {
    stopActionsIf([tag](const Action& action) { return action.getTag() == tag; });
}

void Node::stopAllActions() {
    stopActionsIf([](const Action&) { return true; });
}

size_t Node::getActionCount() const {
    return std::count_if(actions_.begin(), actions_.end(),
                         [](const auto& entry) { return entry.action != nullptr; });
}

void Node::pause() {
    paused_ = true;
    syncClocks();
}

void Node::resume() {
    paused_ = false;
    syncClocks();
}

void Node::syncClocks() {
    for (NamedTimer& entry : timers_) entry.timer.setPaused(!isActive());
    actionClock_.setPaused(!isActive());
    // Looking at the last entry is enough: actions are started in order, so if it has started, all
    // have.
    if (isActive() && !actions_.empty() && !actions_.back().started) nodesWithNewActions().emplace_back(this);
}

void Node::enableTouch(int priority, bool swallows) {
    // Replacing the whole setting also drops any earlier registration. Off stage only the setting
    // is kept, and `onEnter` registers it.
    touch_ = {true, swallows, priority};
    if (running_) touch_.registration = TouchDispatcher::instance().add(this);
}

void Node::disableTouch() {
    touch_.enabled = false;
    touch_.registration.reset();
}

void Node::visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) {
    if (!isDrawn()) return;
    const Brush brush{parentSpace * toParentTransform(),
                      look_.color * colors::kWhite.withAlpha(inheritedOpacity)};
    if (children_.empty()) return draw(renderer, brush);

    Transform childSpace = brush.transform;
    childSpace.offset = childSpace.apply(childOrigin());
    // Without fading, children get the opacity this node inherited: at own opacity 128 under 255
    // they receive 255, otherwise about 128.
    const uint8_t childOpacity = look_.fadesChildren ? brush.color.a : inheritedOpacity;
    const bool clips = clipsChildren();
    if (clips) renderer.pushClip(brush.transform.apply(Rect{{}, look_.size}));
    bool drawn = false;
    for (Node* child : getChildrenInDrawOrder()) {
        // The node's own content goes between negative and other z: children at -1, 0 and 2 give
        // -1, own content, 0, 2.
        if (child->look_.z >= 0 && !std::exchange(drawn, true)) draw(renderer, brush);
        child->visit(renderer, childSpace, childOpacity);
    }
    if (!drawn) draw(renderer, brush);
    if (clips) renderer.popClip();
}

}  // namespace engine
