#pragma once

#include "util/Format.h"

namespace tarno {

/// The ids of the language table.
enum class Text : int { Strength = 0, Weapon = 11, Hp = 15, Artifact = 86 };

}  // namespace tarno
