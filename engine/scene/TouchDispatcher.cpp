/*
 * Routes a single touch through the registered nodes. begin asks the active ones in order of
 * priority and keeps those that accept in claimers_; move then goes to these, and end and cancel
 * both give them their last phase through finish. A new begin first cancels whatever touch is
 * still in progress.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {

TouchDispatcher& TouchDispatcher::instance() {
    static auto* const dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::begin(Vec2 location) {
    cancel();
    touch_ = {location, location, location};
    std::vector<Registered> candidates;
    for (const auto& entry : nodes_.activeEntries()) candidates.push_back({entry->value, entry});
    // After the reversal the stable sort puts the later of two entries with equal priority first:
    // A(0), B(0), C(-1) are asked as C, B, A.
    std::reverse(candidates.begin(), candidates.end());
    std::stable_sort(candidates.begin(), candidates.end(), [](const Registered& a, const Registered& b) {
        return a.node->getTouchPriority() < b.node->getTouchPriority();
    });

    Node* swallower = nullptr;
    for (const auto& [node, entry] : candidates) {
        // A list still scrolls under a finger that came down on one of its buttons.
        const bool mayAsk = !swallower || (node->scrollsOnDrag() && swallower->isInside(node));
        if (!entry->active || !mayAsk) continue;
        node->keepForFrame();
        touch_.swallowed = swallower != nullptr;
        if (!node->touchBegan(touch_)) continue;
        claimers_.push_back({node, entry});
        if (!swallower && node->swallowsTouches()) swallower = node;
    }
    touch_.swallowed = false;
}

void TouchDispatcher::move(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    // A copy is walked, as a handler may start or end a touch and so change claimers_.
    for (const auto& [node, entry] : std::vector(claimers_)) {
        if (entry->active) node->touchMoved(touch_);
    }
}

void TouchDispatcher::end(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    finish(&Node::touchEnded);
}

void TouchDispatcher::cancel() {
    finish(&Node::touchCancelled);
}

void TouchDispatcher::finish(void (Node::*phase)(const Touch&)) {
    // The list is emptied before the handlers run, so one that calls cancel does not finish the
    // same claimers twice.
    for (const auto& [node, entry] : std::exchange(claimers_, {})) {
        node->keepForFrame();
        if (entry->active) (node.get()->*phase)(touch_);
    }
}

std::vector<Node*> TouchDispatcher::getClaimers() const {
    std::vector<Node*> nodes;
    for (const Registered& claimer : claimers_) nodes.push_back(claimer.node);
    return nodes;
}

}  // namespace engine
