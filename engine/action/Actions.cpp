/*
 * Changes nodes over time: tweens set a value from a share of their duration, and composites drive
 * other actions. An action is started on its node and then advanced with each slice of time; an
 * empty result means that it goes on, a number is the time left over. Sequence hands that rest to
 * its next step, so a chain does not lose time at its joints. Start values are read in start
 * rather than when the action is made, which lets one action run again from wherever the node then
 * is.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Sums of frame times fall a rounding error short of the duration that they make up.
constexpr float kTolerance = 1e-5f;

/// A tween whose `begin` reads the start values and gives the function that applies a share.
class Change : public Tween {
public:
    using Apply = std::function<void(Node&, float)>;
    Change(float duration, std::function<Apply(Node&)> begin) : Tween(duration), begin_(std::move(begin)) {}

    void start(Node& target) override {
        Tween::start(target);
        // Read anew at each start, so four rounds of rotateBy 90 make a full turn.
        apply_ = begin_(target);
    }

private:
    void update(Node& target, float share) override { apply_(target, share); }

    std::function<Apply(Node&)> begin_;
    Apply apply_;
};

// A straight path with hops on top. It remembers the position that it set last, to tell its own
// steps from those of others.
class Move : public Tween {
public:
    Move(float duration, Vec2 goal, bool relative, float height, int hops)
        : Tween(duration), goal_(goal), relative_(relative), height_(height), hops_(hops) {}

    void start(Node& target) override {
        Tween::start(target);
        from_ = last_ = target.getPosition();
        to_ = relative_ ? from_ + goal_ : goal_;
    }

private:
    void update(Node& target, float share) override {
        // Whatever else has moved the node since the last step shifts the whole path.
        const Vec2 drift = target.getPosition() - last_;
        // On a path from 0 to 100 the node was put at 50, and something else took it to 60: the
        // drift of 10 makes the path end at 110.
        from_ += drift;
        to_ += drift;
        // The share within the present hop. 4 * hop * (1 - hop) is 0 at both ends and 1 in the
        // middle: with two hops, a share of 0.25 is at full height and a share of 1 is back on the
        // line. Without hops it stays 0.
        const float hop = std::fmod(share * hops_, 1.f);
        last_ = {std::lerp(from_.x, to_.x, share),
                 std::lerp(from_.y, to_.y, share) + height_ * 4 * hop * (1 - hop)};
        target.setPosition(last_);
    }

    Vec2 goal_;
    bool relative_;
    float height_;
    int hops_;
    Vec2 from_, to_, last_;
};

class Instant : public Action {
public:
    explicit Instant(std::function<void(Node*)> effect) : effect_(std::move(effect)) {}
    void start(Node&) override {}
    float getDuration() const override { return 0; }
    // The effect belongs here and not in start, since Spawn starts all its parts before it
    // advances one. It takes no time, so all the seconds go back.
    std::optional<float> advance(Node& target, float seconds) override {
        effect_(&target);
        return seconds;
    }

private:
    std::function<void(Node*)> effect_;
};

/// Steps one after another, a number of times or without end.
class Sequence : public Action {
public:
    // Never equal to round_, which starts at 0 and is not counted up in an endless sequence.
    static constexpr int kForever = -1;
    Sequence(const std::vector<Action*>& steps, int times)
        : steps_(steps.begin(), steps.end()), times_(times) {}

    void start(Node&) override {
        index_ = 0;
        round_ = 0;
        started_ = false;
    }

    std::optional<float> advance(Node& target, float seconds) override {
        // With no rounds to run, or once all are done, the seconds come back untouched.
        while (round_ != times_) {
            for (; index_ < steps_.size(); ++index_, started_ = false) {
                // Asked before each step, because the one before may have run a callback that
                // removed the node.
                if (!target.mayContinueAction()) return std::nullopt;
                // A step starts only when its turn comes, so it reads the values that the steps
                // before it left.
                if (!std::exchange(started_, true)) steps_[index_]->start(target);
                const auto left = steps_[index_]->advance(target, seconds);
                if (!left) return std::nullopt;
                // With steps of 0.3 and 0.5 seconds, an advance of 0.4 ends the first and gives
                // the remaining 0.1 to the second.
                seconds = *left;
            }
            index_ = 0;
            if (times_ != kForever) ++round_;
            // An endless round that takes no time runs once a frame.
            if (times_ == kForever && roundDuration() <= kTolerance) return std::nullopt;
        }
        return seconds;
    }

    float getDuration() const override {
        return times_ == kForever ? std::numeric_limits<float>::infinity() : roundDuration() * times_;
    }

private:
    float roundDuration() const {
        float sum = 0;
        for (const auto& step : steps_) sum += step->getDuration();
        return sum;
    }

    RefVector<Action> steps_;
    int times_;
    size_t index_ = 0;
    int round_ = 0;
    bool started_ = false;
};

class Spawn : public Action {
public:
    explicit Spawn(const std::vector<Action*>& parts) : parts_(parts.begin(), parts.end()) {}

    void start(Node& target) override {
        ended_.assign(parts_.size(), false);
        // All start before any moves on, so each reads the node as it was before the others
        // changed it.
        for (const auto& part : parts_) part->start(target);
    }

    std::optional<float> advance(Node& target, float seconds) override {
        // The longest part leaves the least time. Parts of 0.2 and 0.5 seconds, advanced twice by
        // 0.3, end in the second call with 0.1 left; the short part is skipped there and has no
        // say. Without parts, all the seconds are left.
        float least = seconds;
        for (size_t i = 0; i < parts_.size() && target.mayContinueAction(); ++i) {
            if (ended_[i]) continue;
            const auto left = parts_[i]->advance(target, seconds);
            ended_[i] = left.has_value();
            least = std::min(least, left.value_or(0));
        }
        return std::count(ended_.begin(), ended_.end(), false) == 0 ? std::optional(least) : std::nullopt;
    }

    float getDuration() const override {
        float longest = 0;
        for (const auto& part : parts_) longest = std::max(longest, part->getDuration());
        return longest;
    }

private:
    RefVector<Action> parts_;
    std::vector<bool> ended_;
};

/// Eases a composite action by running its clock unevenly, but never backwards.
class Warp : public Tween {
public:
    explicit Warp(Action* inner) : Tween(inner->getDuration()), inner_(inner) {}

    void start(Node& target) override {
        Tween::start(target);
        inner_->start(target);
        reached_ = 0;
        ended_ = false;
    }

private:
    void update(Node& target, float share) override {
        // Where the curve falls back, the inner action stands still until the share passes the
        // furthest point reached.
        if (ended_ || share < reached_) return;
        // For an inner action of 2 seconds, going from a share of 0.25 to 0.75 advances it by 1.
        // At the end it gets its whole duration, more than it can need, so that rounding cannot
        // leave it unfinished.
        const float seconds = share >= 1 ? getDuration() : (share - reached_) * getDuration();
        reached_ = share;
        ended_ = inner_->advance(target, seconds).has_value();
    }

    RefPtr<Action> inner_;
    float reached_ = 0;
    bool ended_ = false;
};

Action* change(float duration, std::function<Change::Apply(Node&)> begin) {
    return createRef<Change>(duration, std::move(begin));
}

Change::Apply scaling(Vec2 from, Vec2 to) {
    return
        [=](Node& node, float t) { node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)); };
}

Change::Apply turning(float from, float by) {
    return [=](Node& node, float t) { node.setRotation(from + by * t); };
}

// Opacity is a whole number: halfway from 0 to 255 gives 128.
Change::Apply fading(float from, float to) {
    return [=](Node& node, float t) { node.setOpacity(std::lround(std::lerp(from, to, t))); };
}

}  // namespace

std::optional<float> Tween::advance(Node& target, float seconds) {
    elapsed_ += seconds;
    // Also catches a duration of 0 before the division below. The last update passes by the ease,
    // so the goal is met exactly whatever the curve gives at 1.
    if (elapsed_ + kTolerance >= duration_) {
        update(target, 1);
        // Within the tolerance the difference can be slightly negative, but no time may be handed
        // on that was not there.
        return std::max(0.f, elapsed_ - duration_);
    }
    const float share = elapsed_ / duration_;
    update(target, ease_ ? ease_(share) : share);
    return std::nullopt;
}

namespace ease {

Ease in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Ease out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

// Two halves that meet at 0.5: at rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
Ease inOut(float rate) {
    return
        [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

// The power alone would give about 0.001 at 0, and the change would begin with a small jump.
float exponentialIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

float sineInOut(float t) {
    return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
}

// Already at about 1.088 halfway through, then back to 1.
float backOut(float t) {
    constexpr float kOvershoot = 1.70158f;
    return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
}

}  // namespace ease

namespace act {

// A jump without height or hops is a straight move.
Action* moveTo(float duration, Vec2 position) {
    return jumpTo(duration, position, 0, 0);
}

Action* moveBy(float duration, Vec2 offset) {
    return jumpBy(duration, offset, 0, 0);
}

Action* jumpTo(float duration, Vec2 position, float height, int hops) {
    return createRef<Move>(duration, position, false, height, hops);
}

Action* jumpBy(float duration, Vec2 offset, float height, int hops) {
    return createRef<Move>(duration, offset, true, height, hops);
}

Action* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](Node& node) { return scaling(node.getScale(), {scaleX, scaleY}); });
}

Action* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

Action* scaleBy(float duration, float factorX, float factorY) {
    return change(duration, [=](Node& node) {
        return scaling(node.getScale(), {node.getScaleX() * factorX, node.getScaleY() * factorY});
    });
}

Action* rotateTo(float duration, float degrees) {
    return change(duration, [=](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the turn runs from
        // -10, the same angle as 350, and ends on exactly 10.
        const float way = std::remainder(degrees - node.getRotation(), 360.f);
        return turning(degrees - way, way);
    });
}

Action* rotateBy(float duration, float degrees) {
    return change(duration, [=](Node& node) { return turning(node.getRotation(), degrees); });
}

Action* fadeTo(float duration, int opacity) {
    return change(duration, [=](Node& node) { return fading(node.getOpacity(), opacity); });
}

Action* fadeIn(float duration) {
    return change(duration, [](Node&) { return fading(0, 255); });
}

Action* fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action* tintTo(float duration, Color color) {
    return change(duration, [=](Node& start) {
        return
            [=, from = start.getColor()](Node& node, float t) { node.setColor(Color::mix(from, color, t)); };
    });
}

Action* delay(float duration) {
    return tween(duration, [](float) {});
}

Action* tween(float duration, std::function<void(float)> update) {
    // The inner function refers to the callback instead of copying it. That holds because the
    // outer one, which owns it, is kept by the Change for as long as the action lives.
    return change(duration,
                  [update = std::move(update)](Node&) { return [&update](Node&, float t) { update(t); }; });
}

Action* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) {
    return createRef<Instant>(std::move(callback));
}

Action* place(Vec2 position) {
    return callWithNode([position](Node* node) { node->setPosition(position); });
}

Action* show() {
    return callWithNode([](Node* node) { node->setVisible(true); });
}

Action* hide() {
    return callWithNode([](Node* node) { node->setVisible(false); });
}

Action* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

Action* sequence(const std::vector<Action*>& steps) {
    return createRef<Sequence>(steps, 1);
}

Action* spawn(const std::vector<Action*>& parts) {
    return createRef<Spawn>(parts);
}

Action* repeat(Action* action, int times) {
    // A negative count becomes 0, since -1 would mean without end.
    return createRef<Sequence>(std::vector{action}, std::max(times, 0));
}

Action* forever(Action* action) {
    return createRef<Sequence>(std::vector{action}, Sequence::kForever);
}

Action* eased(Action* action, Ease ease) {
    // A tween takes the curve itself, in place of any that it had, and is returned as it is.
    // Anything else has no single share to bend, so its clock is bent by a Warp around it.
    auto* tween = dynamic_cast<Tween*>(action);
    if (!tween) tween = createRef<Warp>(action);
    tween->setEase(std::move(ease));
    return tween;
}

}  // namespace act
}  // namespace engine
