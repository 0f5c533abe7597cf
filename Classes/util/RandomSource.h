#pragma once

#include <functional>

namespace tarno {

/// For as long as it exists, `Tools::randomInt`, and so every roll of the game, draws from the given source.
class RandomSource {
public:
    /// `draw` gives numbers from 0 to 2^31 - 1.
    explicit RandomSource(std::function<int()> draw);
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    ~RandomSource();

    /// From the latest source, or else from the engine's generator.
    static int next();

private:
    std::function<int()> draw_;
    RandomSource* former_;
};

}  // namespace tarno
