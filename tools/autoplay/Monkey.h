#pragma once

#include "tools/autoplay/Driver.h"

namespace autoplay {

/// Taps, drags, types and presses keys at random, but never confirms the exit. It fails on a screen that
/// it cannot leave.
void runMonkey(Driver& driver, int steps);

}  // namespace autoplay
