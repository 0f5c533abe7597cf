/*
 * Two Mersenne Twister generators, each built from the wall clock on first use, serve integers and
 * floats. Neither is locked, so calls belong on one thread.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Clock.h"

namespace engine::rng {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(static_cast<uint32_t>(wallclock::milliseconds()));
    return instance;
}

std::mt19937& lookGenerator() {
    static std::mt19937 instance(static_cast<uint32_t>(wallclock::milliseconds()) + 1);
    return instance;
}

float spread(std::mt19937& source, float low, float high) {
    // 24 bits fill a float's mantissa, so each call uses up one 32-bit draw.
    return low + (high - low) * std::generate_canonical<float, 24>(source);
}

}  // namespace

void seed(uint32_t value) {
    generator().seed(value);
    // seed(7) starts the two from 7 and 8, so their sequences differ.
    lookGenerator().seed(value + 1);
}

uint32_t next() {
    return generator()();
}

float between(float low, float high) {
    return spread(generator(), low, high);
}

namespace looks {

uint32_t next() {
    return lookGenerator()();
}

float between(float low, float high) {
    return spread(lookGenerator(), low, high);
}

}  // namespace looks
}  // namespace engine::rng
