#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Shader.h"

namespace engine {

/// Where and how something is drawn.
struct Brush {
    Transform transform;
    Color color;
    /// Null is the plain shader.
    Shader* shader = nullptr;
    bool additive = false;
};

/// Collects a frame's quads and draws them in few calls: quads that do not overlap may change places
/// to join others of their texture.
class Renderer {
public:
    static Renderer& instance();

    /// Clears a target of `pixels` that shows `area` points, stretched over all of it.
    void begin(Size pixels, Size area, Color background);
    void end();
    /// What the target holds now.
    Bitmap readPixels();
    /// Draws into a new texture of this size; null when there is no context. Not inside `begin` and `end`.
    Texture* drawToTexture(Size size, const std::function<void(Renderer&)>& draw);

    /// A box of negative width or height mirrors the picture.
    void draw(const Picture& picture, const Rect& box, const Brush& brush);
    void drawSliced(const Picture& picture, Insets insets, const Rect& box, const Brush& brush);
    void fill(const Rect& box, const Brush& brush);
    void fillConvex(std::span<const Vec2> points, const Brush& brush);

    /// Limits drawing to a box of the screen until `popClip`.
    void pushClip(const Rect& box);
    void popClip() { clips_.pop_back(); }
    /// The part of the screen that drawing now reaches.
    const Rect& getClip() const { return clips_.back(); }

    /// Limits drawing, until `popMask`, to where `drawShape` draws (or does not) with alpha above the
    /// threshold.
    void pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold);
    void popMask();

    /// Since `begin`.
    int getDrawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 texCoord;
    };
    struct Material {
        Texture* texture;
        Shader* shader;
        bool blended;
        /// Empty unless a quad crosses the edge of its clip.
        Rect scissor;
        bool operator==(const Material&) const = default;
    };
    /// Quads of one material that follow each other.
    struct Run {
        Material material;
        Rect bounds;
        size_t first;
        size_t count;
        int layer = 0;
        size_t group = 0;
    };

    Renderer();
    void addQuad(const std::array<Vec2, 4>& corners, const Picture& picture, const Brush& brush);
    void sortRuns();
    void flush();
    void submit(const Material& material, std::span<const Vertex> vertices);
    void testMasks();

    std::vector<Vertex> vertices_;
    std::vector<Vertex> batch_;
    std::vector<Run> runs_;
    std::vector<uint16_t> indices_;
    std::vector<Rect> clips_;
    Picture white_;
    Shader* maskShader_ = nullptr;
    Size pixels_;
    Size area_;
    int maskDepth_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
