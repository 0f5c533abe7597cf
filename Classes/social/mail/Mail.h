#pragma once

#include "Unbuilt.h"

namespace tarno {

using Mail = UnbuiltDialog;

}  // namespace tarno
