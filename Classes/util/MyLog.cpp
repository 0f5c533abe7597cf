/*
 * Holds the mask of levels that are on, and passes lines to the engine's log, cut to 102399 bytes.
 */
#include "util/MyLog.h"

#include <bit>

#include "engine/core/Log.h"

namespace tarno {

std::atomic<int> MyLog::flag{Debug};

void MyLog::setLevel(int level) {
    const bool isLevel = level <= Error && level > 0 && std::has_single_bit(static_cast<unsigned>(level));
    // For Warning, 8, this is 31 & ~7 = 24: Warning and Error.
    flag = isLevel ? All & ~(level - 1) : 0;
}

void MyLog::write(std::string_view line) {
    constexpr size_t kLongestLine = 102400 - 1;
    engine::logging::info(line.substr(0, kLongestLine));
}

}  // namespace tarno
