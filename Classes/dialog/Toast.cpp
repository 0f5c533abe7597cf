/*
 * Queues notices and shows them one at a time. `addToast` appends, and a timer calls `check` 30
 * times a second to drop a finished notice and show the next.
 */
#include "dialog/Toast.h"

#include "kit/Screen.h"

namespace tarno {

void Toast::show(Node& parent) {
    // `action_` doubles as the mark of a notice not yet shown. `showFirst` can therefore call this
    // for the same front notice at every check.
    if (!action_) return;
    parent.addChild(node_, SceneZ::Toast);
    // A weak reference, so the running action does not keep the notice alive.
    const auto finish = [self = WeakRef<Toast>(this)] {
        if (self) self->finished_ = true;
    };
    node_->runAction(act::sequence({action_, act::call(finish)}));
    action_ = nullptr;
}

void Toast::hide() {
    node_->removeFromParent();
}

ToastManager* ToastManager::getInstance() {
    static auto* const manager = new ToastManager;
    return manager;
}

ToastManager::ToastManager() : timer_(Scheduler::instance().every(1.f / 30, [this](float) { check(); })) {
    MyLog::d("ToastManager create");
}

void ToastManager::addToast(Toast* toast) {
    queue_.emplace_back(toast);
    showFirst();
}

// Without a running scene the queue simply waits for a later check.
void ToastManager::showFirst() {
    Scene* scene = Director::instance().getRunningScene();
    if (scene && !queue_.empty()) queue_.front()->show(*scene);
}

void ToastManager::check() {
    if (!queue_.empty() && queue_.front()->isFinish()) {
        MyLog::d("is toast finish");
        queue_.front()->hide();
        queue_.pop_front();
    }
    showFirst();
}

// With `seconds` at 2, the plate rests for 2 seconds and fades for 0.3, so it finishes after 2.3.
void MakeToastUtils::showHintToast(const std::string& text, float seconds) {
    Sprite* plate = Sprite::create("common/common_toast_bg.png");
    plate->add(Label::create(text), plate->getSize().center())->setFitWidth(plate->getSize().width);
    plate->setFadesChildren(true);
    plate->setAnchor(anchors::kTop);
    plate->setPosition({kScreenCenter.x, 70});
    Toast* toast = Toast::create(plate, act::sequence({act::delay(seconds), act::fadeOut(0.3f)}));
    toast->setDuration(seconds);
    ToastManager::getInstance()->addToast(toast);
}

}  // namespace tarno
