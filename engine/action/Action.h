#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// Maps the share of time passed to the share of the way gone; both run from 0 to 1.
using Ease = std::function<float(float)>;

/// Something that happens to a node over time.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// Rewinds; start values are read from the target now.
    virtual void start(Node& target) = 0;
    /// Moves on by `seconds`. Once it has ended, gives the part of them that it did not need.
    virtual std::optional<float> advance(Node& target, float seconds) = 0;
    virtual float getDuration() const = 0;

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = kNoTag;
};

/// An action that sets something from the share of its duration that has passed.
class Tween : public Action {
public:
    explicit Tween(float duration) : duration_(duration) {}

    /// Subclasses read their start values here, after calling this.
    void start(Node&) override { elapsed_ = 0; }
    std::optional<float> advance(Node& target, float seconds) final;
    float getDuration() const final { return duration_; }
    void setEase(Ease ease) { ease_ = std::move(ease); }

protected:
    /// The last call has exactly 1.
    virtual void update(Node& target, float share) = 0;

private:
    float duration_;
    float elapsed_ = 0;
    Ease ease_;
};

}  // namespace engine
