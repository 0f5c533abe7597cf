#pragma once

#include "fight/FightKind.h"
#include "hub/MainScene.h"
#include "kit/Screen.h"

namespace tarno {

class AutoFightReceiveInfo;
class FightReceiveInfo;
class SimpleGameResManager;

/// What the entry points of the screens that do not exist yet answer with.
inline Scene* unbuiltScene() {
    Scene* hub = MainScene::scene();
    hub->addChild(MoveToDisappear::create(textOf(Text::NotOpenYet), false));
    return hub;
}

class UnbuiltDialog : public Layer {
    PROPERTY(std::function<void()>, closeCallback);

public:
    template <class... Args>
    static UnbuiltDialog* create(Args...) {
        toast(Text::NotOpenYet);
        return createRef<UnbuiltDialog>();
    }
};

}  // namespace tarno
