#pragma once

#include "tools/autoplay/Driver.h"
#include "tools/autoplay/Script.h"

namespace autoplay {

/// Does one step, or throws a `Failure`. docs/autoplay.md lists the steps.
void perform(Driver& driver, Step step);

}  // namespace autoplay
