/*
 * Paints a label's text repeatedly in the outline colour around a circle, then once in the text
 * colour on top, and shows the resulting texture through a sprite. If no texture comes back, the
 * label itself becomes the child and appears without an outline.
 */
#include "ui/StrokeLabel.h"

#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace tarno {
namespace {

constexpr int kOutlineCopies = 24;

}  // namespace

StrokeLabel::StrokeLabel(Label* label, Color outlineColor, Color textColor, float strokeSize)
    : mStrokeSize(strokeSize) {
    // Leaves room for the stroke on both sides: a label 100 wide with a stroke of 3 gives 106.
    setSize({label->getSize().width + 2 * strokeSize, label->getSize().height + 2 * strokeSize});
    label->setAnchor(anchors::kCenter);
    label->setColor(textColor);
    Texture* texture = Renderer::instance().drawToTexture(
        getSize(), [&](Renderer& renderer) { paint(renderer, *label, outlineColor, textColor); });
    if (!texture) {
        add(label, getSize().center());
        return;
    }
    texture->setSmooth(false);
    Sprite* sprite = add(Sprite::create(Picture::whole(texture)));
    sprite->setAnchor(anchors::kBottomLeft);
    setSize(sprite->getSize());
}

void StrokeLabel::paint(Renderer& renderer, Label& label, Color outlineColor, Color textColor) const {
    const auto stamp = [&](Vec2 offset, Color color) {
        label.setPosition(getSize().center() + offset);
        label.setColor(color);
        label.visit(renderer, {}, colors::kWhite.a);
    };
    // The 24 copies stand 15 degrees apart. The text colour must come last, or the outline would
    // cover it.
    for (int copy = 0; copy < kOutlineCopies; ++copy) {
        const float angle = 2 * std::numbers::pi_v<float> * copy / kOutlineCopies;
        stamp(Vec2{std::sin(angle), std::cos(angle)} * mStrokeSize, outlineColor);
    }
    stamp({}, textColor);
}

}  // namespace tarno
