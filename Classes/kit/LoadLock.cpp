#include "kit/LoadLock.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "kit/Views.h"

namespace tarno {
namespace {

// A quick reply should not make the overlay flash.
constexpr float kGraceSeconds = 0.15f;
constexpr float kSpinSeconds = 1.5f;
constexpr Size kBoxSize{247, 178};
/// The part of the box's picture that stretches; its corners keep their size.
constexpr Rect kBoxStretch{17, 13, 21, 40};
/// Above the centre, where the word "loading" sits.
constexpr Vec2 kBoxLift{0, 55};
constexpr Vec2 kSpinnerLift{0, 70};

}  // namespace

void LoadUI::showUI() {
    if (getParent()) return;
    removeAllChildren();
    Sprite* box = add(Sprite::create("common/common_progress_bg2.png"), kScreenCenter + kBoxLift);
    const Size picture = box->getSize();
    box->setInsets({kBoxStretch.x, kBoxStretch.y, picture.width - kBoxStretch.right(),
                    picture.height - kBoxStretch.top()});
    box->setSize(kBoxSize);
    add(Sprite::create("common/common_loading.png"), kScreenCenter);
    spinForever(*add(Sprite::create("common/common_progress.png"), kScreenCenter + kSpinnerLift),
                kSpinSeconds);

    setOpacity(0);
    runAction(act::sequence({act::delay(kGraceSeconds), act::fadeIn(kGraceSeconds)}));
    owner_->addChild(this);
}

}  // namespace tarno
