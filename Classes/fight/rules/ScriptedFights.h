#pragma once

#include "message/FightMessages.h"

namespace tarno {

/// The battles that the story has written down in its table.
enum class ScriptedFight { Prologue = 1, Rescue };

/// Null when the script is missing or cannot be played.
RefPtr<FightReceiveInfo> reportOf(ScriptedFight fight);

}  // namespace tarno
