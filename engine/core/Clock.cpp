/*
 * Gives the time of day from the system's clock or from a function set in its place.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace engine::wallclock {
namespace {
std::function<int64_t()> injected;
}

int64_t milliseconds() {
    if (injected) return injected();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t seconds() {
    // Follows a replaced source too; the division drops the remainder, so 1999 gives 1.
    return milliseconds() / 1000;
}

void setSource(std::function<int64_t()> source) {
    injected = std::move(source);
}

}  // namespace engine::wallclock
