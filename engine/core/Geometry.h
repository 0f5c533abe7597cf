#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A point or an offset; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    template <class X, class Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    /// The point at the given fractions of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 center() const { return at({0.5f, 0.5f}); }
    constexpr bool operator==(const Size&) const = default;
};

/// A box, given by its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
};

/// An affine map from one node's space to another's.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    /// Scales about `pivot`, turns clockwise about it and puts it at `position`.
    static Transform place(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    Vec2 apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + offset.x, xAxis.y * p.x + yAxis.y * p.y + offset.y};
    }
    /// The upright box around a mapped box.
    Rect apply(const Rect& box) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    /// A flattened space maps back to a point that no box contains.
    Transform inverse() const;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// From "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);
    static Color mix(Color from, Color to, float share);
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    /// Channel by channel, as a tint does.
    constexpr Color operator*(Color other) const {
        const auto scaled = [](int value, int factor) { return static_cast<uint8_t>(value * factor / 255); };
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

namespace anchors {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
}  // namespace anchors

/// The design area, which the game sees whatever the window's size.
inline constexpr Size kScreenSize{960, 540};
inline constexpr Vec2 kScreenCenter = kScreenSize.center();

/// How the design area shows in a window of any shape: over all of it, stretched across and up each on its
/// own, so that the design's shape gives way to the window's and no part of the window is left over.
struct ExactFit {
    Size window;
    Size design = kScreenSize;

    /// A point of the window, measured down from its top left corner, in the design's points (y up).
    Vec2 toDesign(Vec2 windowPoint) const;
    /// A box of the design in the window, measured down from its top left corner.
    Rect toWindow(const Rect& designBox) const;
    /// The window's units for one of the design's points, across and up.
    Vec2 scale() const;
};

}  // namespace engine
