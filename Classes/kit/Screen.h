#pragma once

// What nearly every screen's source file needs. A screen's header includes only kit/BaseLayer.h.

#include "data/ConfigUtils.h"
#include "data/DataEyeConstant.h"
#include "data/Item.h"
#include "dialog/Dialogs.h"
#include "dialog/MoveToDisappear.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutReader.h"
#include "kit/Rewards.h"
#include "kit/Views.h"
#include "message/Records.h"
#include "message/ServerMessageSender.h"
#include "res/MusicManager.h"
#include "ui/UILabelUtils.h"
#include "ui/UIUtils.h"
#include "user/UserInfoUtils.h"
#include "user/UserManager.h"
#include "util/FileUtils.h"
#include "util/Format.h"
#include "util/MyLog.h"

namespace tarno {

inline MusicManager& music() {
    return *MusicManager::getInstance();
}

inline ConfigManager& tables() {
    return *ConfigManager::getInstance();
}

inline UserManager& userManager() {
    return *UserManager::getInstance();
}

/// The signed-in player, or a blank one.
inline UserInfo& player() {
    return userManager().player();
}

inline RoleInfo& role() {
    return *player().getRoleInfo();
}

/// Fades to another screen.
inline void goTo(Scene* scene) {
    Director::instance().replaceScene(UIUtils::getSceneTrasformation(scene));
}

}  // namespace tarno
