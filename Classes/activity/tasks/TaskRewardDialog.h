#pragma once

#include "Unbuilt.h"

namespace tarno {

using TaskRewardDialog = UnbuiltDialog;

}  // namespace tarno
