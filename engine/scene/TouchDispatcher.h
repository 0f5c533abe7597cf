#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Offers a touch to the registered nodes by priority and sends its later phases to those that claimed it.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    Subscription add(Node* node) { return nodes_.add(node); }

    void begin(Vec2 location);
    void move(Vec2 location);
    void end(Vec2 location);
    void cancel();

    /// Who has claimed the touch in progress, in the order in which they were asked.
    std::vector<Node*> getClaimers() const;

private:
    struct Registered {
        RefPtr<Node> node;
        std::shared_ptr<DispatchEntry> entry;
    };

    void finish(void (Node::*phase)(const Touch&));

    DispatchList<Node*> nodes_;
    std::vector<Registered> claimers_;
    Touch touch_;
};

}  // namespace engine
