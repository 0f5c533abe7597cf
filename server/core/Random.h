#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "server/core/Refusal.h"

namespace server {

/// Dice whose throws depend on the seed alone, whatever the standard library.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    uint32_t next() { return engine_(); }
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <class T>
    T pick(const std::vector<T>& choices) {
        require(!choices.empty(), Error::NotFound);
        return choices[next() % choices.size()];
    }

private:
    std::mt19937 engine_;
};

}  // namespace server
