#pragma once

#include "Prelude.h"
#include "engine/core/Scheduler.h"

namespace tarno {

class DightRollEffect;

/// Hears each step of a rolling number.
class OnDightRollListener {
public:
    virtual ~OnDightRollListener() = default;
    virtual void scrollEnd(DightRollEffect* effect) = 0;
    virtual void scrollNotify(DightRollEffect* effect, int step, int value) = 0;
};

/// Rolls a number from 0 to a target, thirty steps a second.
class DightRollEffect : public Ref {
    CREATABLE(DightRollEffect);

public:
    enum class Type { Linear = 1, Approach, SlotMachine };

    explicit DightRollEffect(int target) : target_(target) {}

    void setRollType(Type type) { type_ = type; }
    /// The listener is not held.
    void setListener(OnDightRollListener* listener) { listener_ = listener; }
    void startRoll();
    void stopRoll() { timer_.reset(); }

private:
    // Each gives the next value to show, or nothing when the roll is over.
    std::optional<int> nextLinear() const;
    std::optional<int> nextApproach() const;
    std::optional<int> nextSlotMachine() const;
    void step(float seconds);

    int target_;
    int current_ = 0;
    Type type_ = Type::Linear;
    float elapsed_ = 0;
    OnDightRollListener* listener_ = nullptr;
    Timer timer_;
};

}  // namespace tarno
