#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/Property.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

/// The game. It uses the engine's names without qualification.
namespace tarno {
using namespace engine;
}
