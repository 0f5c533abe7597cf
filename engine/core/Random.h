#pragma once

#include <cstdint>

/// The main thread's random numbers: seeded once from the clock unless `seed` is called. Not for secrets.
namespace engine::rng {

/// Seeds the looks' generator too.
void seed(uint32_t value);
uint32_t next();
/// From `low` up to but not including `high`.
float between(float low, float high);

/// For looks alone (sparks, drifting clouds, streaks of light), from a generator of their own: however many
/// frames draw from it, the numbers that decide outcomes stay as they are.
namespace looks {
uint32_t next();
float between(float low, float high);
}  // namespace looks

}  // namespace engine::rng
