#pragma once

#include "Prelude.h"
#include "engine/anim/FrameAnimation.h"

namespace tarno {

/// Builds looping frame animations from the sprite sheet `<directory><name>.plist`.
class AnimationUtils {
public:
    static AnimationUtils* getInstance();

    /// From the frames `<name>-0001.png` on; kept in the animation cache under the name.
    FrameAnimation* loadAnimation(const std::string& directory, const std::string& name, int count,
                                  float delay);
    /// From a run of such frames; not cached.
    FrameAnimation* loadAnimation(const std::string& directory, const std::string& name, int first, int last,
                                  float delay);
    /// From the frames `<name>_001.png` on; kept in the animation cache under the name.
    FrameAnimation* loadSimpleFrameAnimation(const std::string& directory, const std::string& name, int count,
                                             float delay);
};

}  // namespace tarno
