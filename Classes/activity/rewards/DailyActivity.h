#pragma once

#include "Unbuilt.h"

namespace tarno {

using DailyActivity = UnbuiltDialog;

}  // namespace tarno
