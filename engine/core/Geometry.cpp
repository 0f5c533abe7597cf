/*
 * Does the arithmetic for boxes, affine maps, colors and the stretch between design and window.
 * Transforms keep the images of the two unit axes and an offset, and both composing and inverting
 * are built on applying a map to a point.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <charconv>
#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes that do not meet would give a negative extent; it is cut to 0, so the result counts as
    // empty.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Vec2 ExactFit::scale() const {
    // A design without area has no ratio, so the factor 1 avoids a division by zero.
    if (design.width <= 0 || design.height <= 0) return {1, 1};
    return {window.width / design.width, window.height / design.height};
}

Vec2 ExactFit::toDesign(Vec2 windowPoint) const {
    const Vec2 factor = scale();
    if (factor.x <= 0 || factor.y <= 0) return {};
    // The y axis flips here: with a window 1080 high and a design 540 high the factor is 2, so a
    // point 1080 down gives 540 - 540 = 0, the design's bottom.
    return {windowPoint.x / factor.x, design.height - windowPoint.y / factor.y};
}

Rect ExactFit::toWindow(const Rect& designBox) const {
    const Vec2 factor = scale();
    return {designBox.x * factor.x, (design.height - designBox.top()) * factor.y, designBox.width * factor.x,
            designBox.height * factor.y};
}

Transform Transform::place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot) {
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    Transform result{{cosine * scale.x, -sine * scale.x}, {sine * scale.y, cosine * scale.y}, position};
    // The offset still holds the position here, so applying the map to -pivot yields the offset
    // that sends the pivot exactly to the position.
    result.offset = result.apply(-pivot);
    return result;
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 center = apply(box.center());
    // Absolute values give the full extent whatever the signs of the axes: a 4 by 2 box turned by
    // 90 degrees becomes about 2 by 4.
    const Size size{std::abs(xAxis.x * box.width) + std::abs(yAxis.x * box.height),
                    std::abs(xAxis.y * box.width) + std::abs(yAxis.y * box.height)};
    return {center - size.center(), size};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so the outer offset must not be added to them; only the inner offset is
    // mapped as a point.
    const Transform linear{xAxis, yAxis, {}};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.offset)};
}

Transform Transform::inverse() const {
    const glm::mat2 linear(xAxis.x, xAxis.y, yAxis.x, yAxis.y);
    // With both axes zero, every point maps to this one far-off offset.
    if (glm::determinant(linear) == 0) return {{}, {}, {std::numeric_limits<float>::lowest(), 0}};
    const glm::mat2 back = glm::inverse(linear);
    Transform result{{back[0].x, back[0].y}, {back[1].x, back[1].y}, {}};
    result.offset = result.apply(-offset);
    return result;
}

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) return {};
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Without alpha the digits move up one byte and become opaque: #ff8000 turns into ff8000ff,
    // read as 255, 128, 0, 255.
    if (!hasAlpha) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) {
        // The cast cuts off the fraction, so adding a half rounds to nearest: halfway from 0 to
        // 255 is 127.5, which becomes 128. The clamp covers shares outside 0 to 1.
        return static_cast<uint8_t>(std::clamp(glm::mix(a, b, share) + 0.5f, 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace engine
