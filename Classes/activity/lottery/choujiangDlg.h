#pragma once

#include "Unbuilt.h"

namespace tarno {

using choujiangDlg = UnbuiltDialog;

}  // namespace tarno
