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

}  // namespace tarno
