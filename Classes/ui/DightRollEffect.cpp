/*
 * Rolls a number from 0 to target_ in timed steps and reports them to a listener. startRoll resets
 * the state and starts the timer; step asks the method of the chosen type for the next value, and
 * an empty answer ends the roll exactly on target_.
 */
#include "ui/DightRollEffect.h"

#include "util/Tools.h"

namespace tarno {
namespace {

constexpr float kStepSeconds = 1.f / 30;
constexpr int kLinearSteps = 74;
constexpr int kArrivalGap = 3;
constexpr int kApproachDivisor = 10;
constexpr float kSlotMachineSeconds = 2.5f;
constexpr int kHighestDigit = 9;

}  // namespace

void DightRollEffect::startRoll() {
    if (type_ < Type::Linear || type_ > Type::SlotMachine) return;
    current_ = 0;
    elapsed_ = 0;
    timer_ = Scheduler::instance().every(
        kStepSeconds, [this](float seconds) { step(seconds); }, this);
}

std::optional<int> DightRollEffect::nextLinear() const {
    // A target of 740 gives strides of 10 and arrives on the 74th step; a target of 50 would give
    // 0 and is raised to 1.
    const int stride = std::max(1, target_ / kLinearSteps);
    if (target_ - current_ <= stride) return std::nullopt;
    return current_ + stride;
}

std::optional<int> DightRollEffect::nextApproach() const {
    const int gap = target_ - current_;
    if (gap > -kArrivalGap && gap < kArrivalGap) return std::nullopt;
    const int stride = gap / kApproachDivisor;
    // For a target of 100 the values run 10, 19, 27. Once the gap is below 10 the division gives
    // 0, so the value moves by one towards the target, up or down.
    return current_ + (stride != 0 ? stride : gap / std::abs(gap));
}

std::optional<int> DightRollEffect::nextSlotMachine() const {
    const std::vector<int> digits = DigitUtils::split(target_);
    const int leading = digits.empty() ? 0 : digits.front();
    // The leading digit climbs with time while the lower places are random. For 385, one second
    // gives 3 * 1 / 2.5, cut to 1, so a value from 100 to 199 shows.
    int value = static_cast<int>(leading * elapsed_ / kSlotMachineSeconds);
    if (value >= leading) return std::nullopt;
    for (size_t place = 1; place < digits.size(); ++place)
        value = value * (kHighestDigit + 1) + Tools::randomLook(0, kHighestDigit);
    return value;
}

void DightRollEffect::step(float seconds) {
    elapsed_ += seconds;
    const std::optional<int> next = type_ == Type::Linear     ? nextLinear()
                                    : type_ == Type::Approach ? nextApproach()
                                                              : nextSlotMachine();
    const int previous = std::exchange(current_, next.value_or(target_));
    // Stopped before the listener is called, so a roll started from scrollEnd is not stopped by
    // this step.
    if (!next) stopRoll();
    if (listener_) listener_->scrollNotify(this, current_ - previous, current_);
    // Tested again, because scrollNotify may have changed listener_.
    if (listener_ && !next) listener_->scrollEnd(this);
}

}  // namespace tarno
