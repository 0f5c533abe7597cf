#pragma once

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Property.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pictures that a sprite shows one after another.
class FrameAnimation : public Ref {
    CREATABLE(FrameAnimation);
    PROPERTY(std::vector<Picture>, Frames);
    /// Seconds a frame.
    PROPERTY(float, Delay);
    PROPERTY(bool, Looping);

public:
    FrameAnimation(std::vector<Picture> frames, float delay) : mFrames(std::move(frames)), mDelay(delay) {}

    /// The process's animations by name.
    static Dictionary<std::string, FrameAnimation>& cache();

    /// An action for a sprite: without end when the animation loops.
    Action* play() const;
    /// An action for a sprite that shows each frame once and leaves the last.
    Action* playOnce() const;
};

}  // namespace engine
