#pragma once

#include <cstdint>

/// The main thread's random numbers: seeded once from the clock unless `seed` is called. Not for secrets.
namespace engine::rng {

void seed(uint32_t value);
uint32_t next();
/// From `low` up to but not including `high`.
float between(float low, float high);

}  // namespace engine::rng
