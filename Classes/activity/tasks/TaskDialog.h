#pragma once

#include "Unbuilt.h"

namespace tarno {

using TaskDialog = UnbuiltDialog;

}  // namespace tarno
