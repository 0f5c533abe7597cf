#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// Pixels in memory: rows from the top, colours multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Decodes a PNG or JPEG file, or reports it and gives nothing. Any thread may call it.
    static std::optional<Bitmap> decode(const std::string& file);
    /// How many files have been decoded so far.
    static int decodeCount();

    /// The pixel at a point counted from the lower left.
    Color at(int x, int y) const { return pixels[static_cast<size_t>(height - 1 - y) * width + x]; }
    bool savePng(const std::string& path) const;
};

/// A bitmap that goes to the GPU when it is first drawn, and again after the context was lost.
class Texture : public Ref {
public:
    /// With a file name the pixels are dropped once uploaded and read again when needed.
    explicit Texture(Bitmap bitmap, std::string file = {});
    ~Texture() override;

    Size getSize() const { return {bitmap_.width, bitmap_.height}; }
    /// The file that it was read from, if any.
    const std::string& getFile() const { return file_; }
    bool isOpaque() const { return opaque_; }
    /// False samples the nearest pixel.
    void setSmooth(bool smooth);
    /// Copies `part` to a place counted from the top left. Only for a texture without a file.
    void write(int x, int y, const Bitmap& part);
    void bind();

    static int liveCount();

private:
    void upload();

    Bitmap bitmap_;
    std::string file_;
    bool opaque_;
    bool smooth_ = true;
    bool stale_ = true;
    unsigned id_ = 0;
    int context_ = 0;
};

}  // namespace engine
