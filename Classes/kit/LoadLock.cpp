#include "kit/LoadLock.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace tarno {
namespace {

// A quick reply should not make the overlay flash.
constexpr float kGraceSeconds = 0.15f;
constexpr float kSpinSeconds = 1.5f;
constexpr Size kBoxSize{247, 178};

}  // namespace

void LoadUI::showUI() {
    if (getParent()) return;
    removeAllChildren();
    Sprite* box = add(Sprite::create("common/common_progress_bg2.png"), kScreenCenter + Vec2{0, 55});
    const Rect stretched{17, 13, 21, 40};
    const Size picture = box->getSize();
    box->setInsets(
        {stretched.x, stretched.y, picture.width - stretched.right(), picture.height - stretched.top()});
    box->setSize(kBoxSize);
    add(Sprite::create("common/common_loading.png"), kScreenCenter);
    add(Sprite::create("common/common_progress.png"), kScreenCenter + Vec2{0, 70})
        ->runAction(act::forever(act::rotateBy(kSpinSeconds, 360)));

    setOpacity(0);
    runAction(act::sequence({act::delay(kGraceSeconds), act::fadeIn(kGraceSeconds)}));
    owner_->addChild(this);
}

}  // namespace tarno
