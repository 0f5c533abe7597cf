/*
 * Lays out a panel with two logo pictures and three buttons. One local helper, `addItem`, places
 * each button and gives it the same touch handler, which ends in `menuCloseCallback` and its click
 * sound.
 */
#include "dialog/SetDialog.h"

#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr int kFrontZ = 2;
enum Tag { kClose = 1, kMusic, kVoice };

}  // namespace

bool SetDialog::init() {
    add(Sprite::create("share/s_share_dialog_panel.png"))->setAnchor(anchors::kBottomLeft);
    // Both pictures share one top left corner, 29 units from the left edge and 19 below the top.
    for (const char* logo : {"share/share_logo_bg.png", "set/s_set_logo.png"}) {
        add(Sprite::create(logo), {29, kScreenSize.height - 19}, kFrontZ)->setAnchor(anchors::kTopLeft);
    }

    TouchGroup* menu = add(TouchGroup::create(), {}, kFrontZ);
    const auto addItem = [menu](Tag tag, Vec2 corner, const std::string& normal, const std::string& other) {
        Button* item = menu->add(Button::create(normal), corner);
        item->setPressedImage(other);
        item->setAnchor(anchors::kBottomLeft);
        item->setTag(tag);
        item->setOnTouch([tag](Widget& touched, TouchEvent event) {
            if (event != TouchEvent::Ended) return;
            auto& button = static_cast<Button&>(touched);
            // The highlight is the only state a switch keeps, and it flips at each release. The
            // close button is left out of this.
            if (tag != kClose) button.setHighlighted(!button.isHighlighted());
            menuCloseCallback();
        });
    };
    addItem(kClose, {582, 293}, "share/s_share_close_n.png", "share/s_share_close_p.png");
    addItem(kMusic, {582, 105}, "set/s_set_music_n.png", "set/s_set_music_p.png");
    addItem(kVoice, {430, 201}, "set/s_set_void_n.png", "set/s_set_void_p.png");
    return true;
}

void SetDialog::menuCloseCallback() {
    music().playBtnSoundEffect();
}

}  // namespace tarno
