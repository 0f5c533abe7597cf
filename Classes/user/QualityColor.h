#pragma once

#include "data/Ids.h"
#include "engine/core/Geometry.h"

namespace tarno {

/// The colour in which the name of a hero or an item of this quality is written.
inline engine::Color nameColorOfQuality(int quality) {
    switch (quality) {
        case Quality::White: return {255, 255, 255};
        case Quality::Green: return {0, 255, 0};
        case Quality::Purple: return {245, 10, 138};
        case Quality::Artifact: return {255, 153, 0};
        default: return {0, 255, 255};
    }
}

/// The rim of a name written in one of these colours: a light shade of it, as gilt edges lacquer, so that the
/// strong and dark ones read on the dark plates that names stand on.
inline engine::Color nameRimOf(engine::Color name) {
    constexpr engine::Color kCream{255, 244, 214};
    constexpr float kShare = 0.45f;
    const auto toward = [&](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(static_cast<float>(from) +
                                    (static_cast<float>(to) - static_cast<float>(from)) * kShare);
    };
    return {toward(name.r, kCream.r), toward(name.g, kCream.g), toward(name.b, kCream.b)};
}

}  // namespace tarno
