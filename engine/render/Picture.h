#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// The widths of a nine-sliced picture's unstretched borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A texture or a part of one. An empty picture has no size and draws nothing.
struct Picture {
    RefPtr<Texture> texture;
    /// In pixels from the texture's top left.
    Rect region;

    static Picture whole(Texture* texture);
    /// A frame of a loaded sheet or else a picture file, loaded on a miss. The empty name gives the
    /// empty picture; so does a missing file, which is reported.
    static Picture named(const std::string& name);

    Size size() const { return region.size(); }
    /// The part of this picture in a box counted from its lower left.
    Picture part(const Rect& box) const;
    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
