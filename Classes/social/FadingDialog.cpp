/*
 * Closes a dialog by fading "topPanel" and then removing the layer, or at once when the time is
 * 0.1 seconds or less.
 */
#include "social/FadingDialog.h"

#include "engine/action/Actions.h"

namespace tarno {

void FadingDialog::removeMe(float seconds) {
    constexpr float kShortestFade = 0.1f;
    if (seconds <= kShortestFade) return Disappear();
    if (Widget* veil = findWidget(*this, "Panel_black")) veil->setVisible(false);
    widget("topPanel").runAction(act::sequence({act::fadeOut(seconds), act::call([this] { Disappear(); })}));
}

}  // namespace tarno
