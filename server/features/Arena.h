#pragma once

#include <cstdint>
#include <vector>

namespace server {

/// User ids from the champion down: the computer-run players, and everyone who has entered the arena.
std::vector<int64_t>& arenaLadder();

}  // namespace server
