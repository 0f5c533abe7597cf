/*
 * Loads the update layout and wires its back button, which opens a new version check scene.
 */
#include "update/UpdateScene.h"

#include "kit/Screen.h"
#include "update/VersionCheckScene.h"

namespace tarno {

void UpdateScene::initView() {
    loadLayout("update.csb");
    onTap("backButton", [] { goTo(VersionCheckScene::createScene()); });
}

void UpdateScene::menuCloseCallback() {
    Director::instance().end();
}

}  // namespace tarno
