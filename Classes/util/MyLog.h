#pragma once

#include <atomic>

#include "util/Format.h"

namespace tarno {

/// The game's debug log, which the launch switches off. Any thread may write to it.
class MyLog {
public:
    enum Level : int { Verbose = 1, Debug = 2, Info = 4, Warning = 8, Error = 16, All = 31 };

    /// Switches on one level and every higher one; anything but a level switches all off.
    static void setLevel(int level);
    static void shieldLogger() { flag = 0; }
    static void logger(int level) { flag |= level; }
    static void onlyLogger(int mask) { flag = mask; }
    static void reverseLogger(int mask) { flag = (flag | All) & ~mask; }

    template <class... Args>
    static void d(std::string_view format, const Args&... args) {
        if (flag & Debug) write(formatText(format, args...));
    }

    /// The levels that are on.
    static std::atomic<int> flag;

private:
    static void write(std::string_view line);
};

}  // namespace tarno
