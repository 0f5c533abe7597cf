#pragma once

#include "Unbuilt.h"

namespace tarno {

using onLineRewardDlg = UnbuiltDialog;

}  // namespace tarno
