#pragma once

#include "ui/jishiqi.h"

/// The countdown node in whole seconds, as messages and tables count.
namespace tarno {

inline constexpr int kSecondsInMinute = 60;

inline int secondsLeft(const jishiqi& countdown) {
    return countdown.getFen() * kSecondsInMinute + countdown.getMiao();
}

inline void restartCountdown(jishiqi& countdown, int seconds) {
    countdown.resetTime(std::max(seconds, 0) / kSecondsInMinute, std::max(seconds, 0) % kSecondsInMinute);
}

/// Adds a countdown to its owner; `tick` gets the seconds left.
inline jishiqi* addCountdown(Node& owner, int seconds, std::function<void(int, jishiqi::State)> tick) {
    return owner.add(jishiqi::create(std::max(seconds, 0) / kSecondsInMinute,
                                     std::max(seconds, 0) % kSecondsInMinute,
                                     [tick = std::move(tick)](jishiqi& countdown, jishiqi::State state) {
                                         tick(secondsLeft(countdown), state);
                                     }));
}

}  // namespace tarno
