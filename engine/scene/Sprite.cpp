/*
 * Draws pictures, whole or in part, with the sprite's flip, shader and blending added to the brush
 * by `styled`.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite(Picture picture) : picture_(std::move(picture)) {
    setAnchor(anchors::kCenter);
    Node::setSize(picture_.size());
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Goes through the virtual `setSize`, and replaces any stretched size.
    setSize(picture_.size());
}

Brush Sprite::styled(const Brush& brush) const {
    Brush result{brush.transform, brush.color, shader_, additive_};
    if (flip_ != Vec2{}) {
        // Mirrors within the box: flipped in x at width 100, the scale is -1 and the origin 100,
        // so x = 30 lands at 70.
        result.transform =
            result.transform * Transform::place(getSize().at(flip_), 0, Vec2{1, 1} - flip_ * 2);
    }
    return result;
}

void Sprite::draw(Renderer& renderer, const Brush& brush) {
    renderer.drawSliced(picture_, insets_, {{}, getSize()}, styled(brush));
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.f, 100.f);
}

Action* ProgressTimer::progressTo(float duration, float percentage) {
    // Shared by both steps and filled when the sequence runs, not when it is built.
    const auto from = std::make_shared<float>();
    return act::sequence(
        {act::call([this, from] { *from = percentage_; }),
         act::tween(duration, [=, this](float t) { setPercentage(std::lerp(*from, percentage, t)); })});
}

void ProgressTimer::draw(Renderer& renderer, const Brush& brush) {
    // At 25 percent and rate (1, 0), 0.75 of the width is hidden. A 200 wide bar shows 50,
    // starting at 0 for midpoint 0 and at 75 for 0.5.
    const Vec2 hidden = rate_ * (1 - percentage_ / 100);
    const auto shownPart = [&](Size whole) {
        const Vec2 extent = whole.at(Vec2{1, 1} - hidden);
        return Rect{whole.at({hidden.x * midpoint_.x, hidden.y * midpoint_.y}), {extent.x, extent.y}};
    };
    renderer.draw(getPicture().part(shownPart(getPicture().size())), shownPart(getSize()), styled(brush));
}

}  // namespace engine
