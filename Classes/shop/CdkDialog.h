#pragma once

#include "Unbuilt.h"

namespace tarno {

using CdkDialog = UnbuiltDialog;

}  // namespace tarno
