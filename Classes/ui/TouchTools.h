#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace tarno::Tools {

/// Whether a touch falls in the node's box after that is moved back by the node's anchor.
bool checkHitForAnchor(const Node& node, const Touch& touch);

}  // namespace tarno::Tools
