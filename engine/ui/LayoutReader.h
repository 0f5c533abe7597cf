#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

/// Posted for each layout file that is read, with a node named after the file.
inline constexpr const char* kLayoutReadNotice = "engine.layoutRead";

/// Builds the widgets of a layout file. A missing or malformed file is reported and gives an empty panel.
Widget* readLayout(const std::string& file);

}  // namespace engine
