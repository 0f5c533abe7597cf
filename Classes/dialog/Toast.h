#pragma once

#include <deque>

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace tarno {

/// A notice that waits its turn: a node, and the action after which it is finished.
class Toast : public Ref {
    CREATABLE(Toast);
    PROPERTY(float, Duration);

public:
    Toast(Node* node, Action* action) : node_(node), action_(action) {}

    /// Only the first call shows it.
    void show(Node& parent);
    void hide();
    /// Also true once its scene has gone, which ends its action for good.
    bool isFinish() const { return finished_ || (!action_ && !node_->isRunning()); }

private:
    RefPtr<Node> node_;
    RefPtr<Action> action_;
    bool finished_ = false;
};

/// Shows queued toasts one after another on the running scene.
class ToastManager {
public:
    static ToastManager* getInstance();
    void addToast(Toast* toast);

private:
    ToastManager();
    void showFirst();
    void check();

    std::deque<RefPtr<Toast>> queue_;
    Timer timer_;
};

namespace MakeToastUtils {
/// Queues a line of text at the bottom of the screen.
void showHintToast(const std::string& text, float seconds);
}  // namespace MakeToastUtils

}  // namespace tarno
