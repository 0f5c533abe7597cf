#include "engine/ui/Scroller.h"

#include <algorithm>

namespace engine {
namespace {

// Rates a second, of exponential decay.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kRestingSpeed = 12;
constexpr float kRestingDistance = 0.5f;
constexpr float kPullResistance = 0.4f;

}  // namespace

Vec2 Scroller::minOffset() const {
    return {std::min(0.f, viewSize.width - contentSize.width), viewSize.height - contentSize.height};
}

Vec2 Scroller::maxOffset() const {
    return {0, std::max(0.f, minOffset().y)};
}

Vec2 Scroller::clamped(Vec2 offset) const {
    return {std::clamp(offset.x, minOffset().x, maxOffset().x),
            std::clamp(offset.y, minOffset().y, maxOffset().y)};
}

Vec2 Scroller::along(Vec2 way) const {
    return {direction == ScrollDirection::Vertical ? 0 : way.x,
            direction == ScrollDirection::Horizontal ? 0 : way.y};
}

void Scroller::moveTo(Vec2 offset, float seconds) {
    stop();
    if (seconds > 0) {
        trip_ = Trip{offset_, offset, seconds};
    } else {
        offset_ = offset;
    }
}

void Scroller::stop() {
    trip_.reset();
    released_ = false;
    velocity_ = movedThisFrame_ = {};
}

void Scroller::grab() {
    stop();
    held_ = true;
    dragged_ = false;
}

bool Scroller::follow(const Node& view, const Touch& touch) {
    if (!held_) return false;
    if (!dragged_ && !Touch{along(touch.location), {}, along(touch.start)}.isDrag()) return false;
    const Vec2 from = std::exchange(dragged_, true) ? touch.previous : touch.start;
    const Vec2 way = along(view.toLocal(touch.location) - view.toLocal(from));
    const bool pulledOut = along(clamped(offset_) - offset_) != Vec2{};
    offset_ += way * (pulledOut ? kPullResistance : 1);
    if (!bounces) offset_ += along(clamped(offset_) - offset_);
    movedThisFrame_ += way;
    return true;
}

void Scroller::letGo() {
    released_ = std::exchange(held_, false) && !trip_;
    dragged_ = false;
}

void Scroller::update(float seconds) {
    if (seconds <= 0) return;
    if (trip_) {
        trip_->elapsed += seconds;
        const float left = std::max(0.f, 1 - trip_->elapsed / trip_->seconds);
        offset_ = trip_->to + (trip_->from - trip_->to) * (left * left);
        if (left == 0) trip_.reset();
    } else if (held_) {
        const Vec2 speed = std::exchange(movedThisFrame_, {}) * (1 / seconds);
        velocity_ += (speed - velocity_) * (1 - std::exp(-kVelocitySmoothing * seconds));
    } else if (released_) {
        glide(seconds);
    }
}

void Scroller::glide(float seconds) {
    offset_ += velocity_ * seconds;
    const Vec2 back = along(clamped(offset_) - offset_);
    velocity_ = velocity_ * std::exp(-(back == Vec2{} ? kFriction : 2 * kSpring) * seconds);
    const bool rests = velocity_.length() < kRestingSpeed && back.length() < kRestingDistance;
    offset_ += back * (bounces && !rests ? 1 - std::exp(-kSpring * seconds) : 1);
    if (rests) stop();
}

}  // namespace engine
