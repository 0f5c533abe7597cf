#pragma once

#include "Unbuilt.h"

namespace tarno {

using shopDlg = UnbuiltDialog;

}  // namespace tarno
