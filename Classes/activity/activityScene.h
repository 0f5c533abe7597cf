#pragma once

#include "Unbuilt.h"

namespace tarno {

using activityScene = UnbuiltDialog;

}  // namespace tarno
