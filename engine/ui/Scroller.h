#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

/// The motion that all scrolling views share: dragging, gliding on, springing back and animated moves.
/// The offset is the place of the content's lower left corner in the view.
class Scroller {
public:
    ScrollDirection direction = ScrollDirection::Vertical;
    bool bounces = true;
    Size viewSize;
    Size contentSize;

    Vec2 getOffset() const { return offset_; }
    /// Showing the content's top right; content smaller than the view stays at the top left.
    Vec2 minOffset() const;
    /// Showing the content's bottom left.
    Vec2 maxOffset() const;
    Vec2 topLeftOffset() const { return {0, minOffset().y}; }
    Vec2 clamped(Vec2 offset) const;

    /// Goes to any offset, at once or over a time, and stays there.
    void moveTo(Vec2 offset, float seconds = 0);
    void stop();
    bool isMoving() const { return trip_ || released_; }

    void grab();
    /// Follows a touch on `view`; true once that has become a drag along the scroll direction.
    bool follow(const Node& view, const Touch& touch);
    void letGo();
    bool isHeld() const { return held_; }
    bool isDragged() const { return dragged_; }

    void update(float seconds);

private:
    struct Trip {
        Vec2 from;
        Vec2 to;
        float seconds;
        float elapsed = 0;
    };

    Vec2 along(Vec2 way) const;
    void glide(float seconds);

    Vec2 offset_;
    Vec2 velocity_;
    Vec2 movedThisFrame_;
    std::optional<Trip> trip_;
    bool held_ = false;
    bool dragged_ = false;
    bool released_ = false;
};

}  // namespace engine
