#include "engine/core/Random.h"

#include <random>

#include "engine/core/Clock.h"

namespace engine::rng {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance(static_cast<uint32_t>(wallclock::milliseconds()));
    return instance;
}

}  // namespace

void seed(uint32_t value) {
    generator().seed(value);
}

uint32_t next() {
    return generator()();
}

float between(float low, float high) {
    return low + (high - low) * std::generate_canonical<float, 24>(generator());
}

}  // namespace engine::rng
