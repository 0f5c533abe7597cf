#pragma once

#include <cstdint>
#include <functional>

/// The time of day, which tests and scripted runs can replace.
namespace engine::wallclock {

/// Since 1970-01-01 UTC.
int64_t milliseconds();
int64_t seconds();

/// Replaces the source of `milliseconds`; an empty source restores the system's clock.
void setSource(std::function<int64_t()> source);

}  // namespace engine::wallclock
