#pragma once

#include "Unbuilt.h"
#include "account/StoryScene.h"

namespace tarno {

class FightScene {
public:
    static Scene* scene(FightKind kind, int, FightReceiveInfo*, SimpleGameResManager*) {
        return kind == FightKind::Prologue ? StoryScene::scene() : unbuiltScene();
    }
    static Scene* scene(FightKind, int, AutoFightReceiveInfo*, SimpleGameResManager*) {
        return unbuiltScene();
    }
};

}  // namespace tarno
