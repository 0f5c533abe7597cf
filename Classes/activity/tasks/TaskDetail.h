#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace tarno {

class TaskConfig;

/// Fills the name, the description and the rewards that both task dialogs show.
void showTaskDetail(Node& root, const TaskConfig& task);

}  // namespace tarno
