/*
 * Chains the live sources through `former_` with the newest in front, so they must be destroyed in
 * the reverse order of their construction.
 */
#include "util/RandomSource.h"

#include <utility>

#include "engine/core/Random.h"

namespace tarno {
namespace {

RandomSource* latest = nullptr;

}  // namespace

RandomSource::RandomSource(std::function<int()> draw)
    : draw_(std::move(draw)), former_(std::exchange(latest, this)) {}

RandomSource::~RandomSource() {
    latest = former_;
}

int RandomSource::next() {
    return latest ? latest->draw_() : static_cast<int>(engine::rng::next() >> 1);
}

}  // namespace tarno
