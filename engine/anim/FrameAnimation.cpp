/*
 * Turns a list of pictures into a tween that switches a sprite's picture as time passes, repeated
 * without end for a looping animation. The action holds a reference to its animation, so it can
 * run on after the cache has dropped it.
 */
#include "engine/anim/FrameAnimation.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class Animate : public Tween {
public:
    explicit Animate(const FrameAnimation* animation)
        : Tween(animation->getDelay() * animation->getFrames().size()), animation_(animation) {}

private:
    void update(Node& target, float share) override {
        const auto& frames = animation_->getFrames();
        auto* sprite = dynamic_cast<Sprite*>(&target);
        if (!sprite || frames.empty()) return;
        // With 4 frames, a share of 0.5 shows index 2. A share of 1 would give 4, so the limit
        // keeps it at 3, the last.
        sprite->setPicture(frames[std::min(static_cast<size_t>(share * frames.size()), frames.size() - 1)]);
    }

    RefPtr<const FrameAnimation> animation_;
};

}  // namespace

Dictionary<std::string, FrameAnimation>& FrameAnimation::cache() {
    static auto* const animations = new Dictionary<std::string, FrameAnimation>;
    return *animations;
}

Action* FrameAnimation::play() const {
    return mLooping ? act::forever(playOnce()) : playOnce();
}

Action* FrameAnimation::playOnce() const {
    return createRef<Animate>(this);
}

}  // namespace engine
