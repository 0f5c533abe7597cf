#pragma once

#include "Unbuilt.h"

namespace tarno {

using LoginRewardLayer = UnbuiltDialog;

}  // namespace tarno
