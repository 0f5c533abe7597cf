/*
 * Collects quads and regroups them to save OpenGL calls. The drawing methods end in addQuad(),
 * which appends vertices and starts or extends a run of one material; flush() sorts the runs,
 * joins like ones and hands them to submit(). Drawing belongs between begin(), which sets the
 * target's size, the area and the first clip, and end(), which flushes the rest. Masks change the
 * stencil state, so they flush before doing so. Boxes count from the lower left, texture regions
 * from the top left.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <tuple>

#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr size_t kCorners = 4;
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Indices have 16 bits and reach vertices 0 to 65535, so one call can draw at most 16384 quads.
constexpr size_t kMostVerticesInACall = 1 << 16;

// Boxes that merely touch do not overlap, so neighbouring tiles can share a layer in sortRuns().
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

Rect boxAround(const std::array<Vec2, 4>& p) {
    const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
    const auto [bottom, top] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
    return {left, bottom, right - left, top - bottom};
}

Rect unite(const Rect& a, const Rect& b) {
    return boxAround({a.origin(), Vec2{a.right(), a.top()}, b.origin(), Vec2{b.right(), b.top()}});
}

// With colours multiplied by alpha, light is added by covering nothing, so one blend mode serves all.
Color vertexColor(const Brush& brush) {
    // An additive brush gets alpha 0, and the blend factor of one minus alpha then keeps all of
    // what lies beneath.
    const uint8_t alpha = brush.color.a;
    return brush.color * Color{alpha, alpha, alpha, static_cast<uint8_t>(brush.additive ? 0 : 255)};
}

/// Where the three slices of a length begin and end; borders that do not fit shrink alike.
std::array<float, 4> sliceEdges(float length, float before, float after) {
    // With length 30 and borders 20 and 40, shrink is 0.5 and the edges are 0, 10, 10 and 30,
    // which leaves the middle slice empty.
    const float shrink = before + after > length ? length / (before + after) : 1;
    return {0, before * shrink, length - after * shrink, length};
}

}  // namespace

Renderer& Renderer::instance() {
    static auto* const renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer() : white_(Picture::whole(makeRef<Texture>(Bitmap{1, 1, {colors::kWhite}}))) {
    // The quad pattern is laid out once for the largest call: 0, 1, 2, 0, 2, 3, then 4, 5, 6, 4,
    // 6, 7 and so on. Every call reads it from the start.
    for (size_t first = 0; first < kMostVerticesInACall; first += kCorners) {
        for (const uint16_t corner : kQuadIndices) indices_.push_back(first + corner);
    }
}

void Renderer::begin(Size pixels, Size area, Color background) {
    pixels_ = pixels;
    area_ = area;
    drawCalls_ = 0;
    clips_.assign(1, {{}, area});
    // A target of another shape shows the area stretched over all of it.
    glViewport(0, 0, pixels.width, pixels.height);
    // The scissor test limits glClear too, so one left on from the last batch would clear only
    // part of the target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto attribute : {Shader::kPosition, Shader::kColor, Shader::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Renderer::end() {
    flush();
}

// OpenGL gives the bottom row first while a bitmap starts at the top, so rows are swapped in
// pairs; of five, the middle one stays. The size is the one last given to begin().
Bitmap Renderer::readPixels() {
    Bitmap bitmap{static_cast<int>(pixels_.width), static_cast<int>(pixels_.height)};
    const size_t width = bitmap.width;
    bitmap.pixels.resize(width * bitmap.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int row = 0; row < bitmap.height / 2; ++row) {
        Color* const upper = &bitmap.pixels[row * width];
        std::swap_ranges(upper, upper + width, &bitmap.pixels[(bitmap.height - 1 - row) * width]);
    }
    return bitmap;
}

// Gives null without a context, for an empty size or when the framebuffer is incomplete. The
// nested begin() replaces the size, area and clips, and quads still pending would land in this
// target, so call it between frames, not within one.
Texture* Renderer::drawToTexture(Size size, const std::function<void(Renderer&)>& draw) {
    size = {std::ceil(size.width), std::ceil(size.height)};
    if (Window::contextNumber() == 0 || Rect({}, size).isEmpty()) return nullptr;
    GLuint target = 0;
    GLuint frame = 0;
    glGenTextures(1, &target);
    glBindTexture(GL_TEXTURE_2D, target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &frame);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    Texture* result = nullptr;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        begin(size, size, colors::kClear);
        draw(*this);
        end();
        // Read back, so that the picture survives a lost context.
        result = createRef<Texture>(readPixels());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &frame);
    glDeleteTextures(1, &target);
    return result;
}

void Renderer::draw(const Picture& picture, const Rect& box, const Brush& brush) {
    // The corners run from the lower left counter-clockwise, the order in which addQuad() assigns
    // texture coordinates.
    const Transform& to = brush.transform;
    addQuad({to.apply(box.origin()), to.apply(Vec2{box.right(), box.y}),
             to.apply(Vec2{box.right(), box.top()}), to.apply(Vec2{box.x, box.top()})},
            picture, brush);
}

void Renderer::drawSliced(const Picture& picture, Insets insets, const Rect& box, const Brush& brush) {
    if (insets == Insets{}) return draw(picture, box, brush);
    // The borders keep their size and the middle stretches. A region 30 wide with insets of 10,
    // drawn into a box 100 wide, has source edges 0, 10, 20, 30 and target edges 0, 10, 90, 100.
    const auto fromX = sliceEdges(picture.region.width, insets.left, insets.right);
    const auto fromY = sliceEdges(picture.region.height, insets.bottom, insets.top);
    const auto toX = sliceEdges(box.width, insets.left, insets.right);
    const auto toY = sliceEdges(box.height, insets.bottom, insets.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                            fromY[row + 1] - fromY[row]};
            const Rect to{box.x + toX[column], box.y + toY[row], toX[column + 1] - toX[column],
                          toY[row + 1] - toY[row]};
            if (!to.isEmpty()) draw(picture.part(from), to, brush);
        }
    }
}

void Renderer::fill(const Rect& box, const Brush& brush) {
    draw(white_, box, brush);
}

// Covers the polygon with a fan from the first point, two triangles to a quad. Five points give
// the quads 0, 1, 2, 3 and 0, 3, 4, 4, where the repeated last point makes an empty triangle.
// Fewer than three points draw nothing.
void Renderer::fillConvex(std::span<const Vec2> points, const Brush& brush) {
    const auto corner = [&](size_t i) {
        return brush.transform.apply(points[std::min(i, points.size() - 1)]);
    };
    for (size_t i = 1; i + 1 < points.size(); i += 2) {
        addQuad({corner(0), corner(i), corner(i + 1), corner(i + 2)}, white_, brush);
    }
}

void Renderer::addQuad(const std::array<Vec2, 4>& corners, const Picture& picture, const Brush& brush) {
    const Rect bounds = boxAround(corners);
    const Rect& clip = clips_.back();
    if (!picture || brush.color.a == 0 || clip.isEmpty() || !overlap(bounds, clip)) return;

    // Only a quad that sticks out of a pushed clip carries a scissor box. One wholly inside keeps
    // the empty box and can share a run with unclipped quads. The first clip is the whole area,
    // where the viewport does the cutting.
    const bool crossesClip = clips_.size() > 1 && (!clip.contains(bounds.origin()) ||
                                                   !clip.contains({bounds.right(), bounds.top()}));
    const Color color = vertexColor(brush);
    // While a mask's shape is drawn, maskShader_ takes the place of the brush's shader. Blending
    // is left off only for an opaque colour and texture without a brush shader.
    const Material material{picture.texture, maskShader_ ? maskShader_ : brush.shader,
                            color.a < 255 || brush.shader || !picture.texture->isOpaque(),
                            crossesClip ? clip : Rect{}};
    // Only the latest run can grow, because a run's vertices must lie side by side from its first
    // index on.
    if (runs_.empty() || runs_.back().material != material)
        runs_.push_back({material, bounds, vertices_.size(), 0});
    runs_.back().bounds = unite(runs_.back().bounds, bounds);
    runs_.back().count += kCorners;

    const Size whole = picture.texture->getSize();
    const Rect& from = picture.region;
    // Regions count downwards from the texture's top, so from.top() is the picture's lower edge. A
    // region at y 10 with height 20 in a texture 100 high runs from 0.1 at the upper corners to
    // 0.3 at the lower ones.
    const Vec2 topLeft{from.x / whole.width, from.y / whole.height};
    const Vec2 bottomRight{from.right() / whole.width, from.top() / whole.height};
    vertices_.insert(vertices_.end(), {{corners[0], color, {topLeft.x, bottomRight.y}},
                                       {corners[1], color, bottomRight},
                                       {corners[2], color, {bottomRight.x, topLeft.y}},
                                       {corners[3], color, topLeft}});
}

void Renderer::pushClip(const Rect& box) {
    // Cutting with the clip in force means a nested clip can only shrink the visible part, down to
    // nothing.
    clips_.push_back(box.intersection(clips_.back()));
}

void Renderer::pushMask(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    // Quads collected so far belong under the outer masks and must be drawn before the stencil
    // state changes.
    flush();
    const GLuint bit = 1u << maskDepth_++;
    glEnable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Each nested mask owns one stencil bit. Limiting writes to it keeps the clear and the shape
    // from touching the outer masks, and the nesting depth cannot exceed the stencil buffer's
    // bits.
    glStencilMask(bit);
    // An inverted mask starts with its bit set everywhere and the shape resets it; a plain one
    // starts unset and the shape sets it.
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The test always fails, so the shape marks the stencil and leaves the colours alone.
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    maskShader_ = &Shader::alphaTest();
    maskShader_->setUniform("u_threshold", {alphaThreshold});
    drawShape();
    // The shape must reach the stencil before testMasks() brings back a test that lets colours
    // through.
    flush();
    maskShader_ = nullptr;
    testMasks();
}

// Draws the masked content while its bit is still tested. The bit itself stays in the buffer until
// the next mask of that depth clears it.
void Renderer::popMask() {
    flush();
    --maskDepth_;
    testMasks();
}

void Renderer::testMasks() {
    // A pixel shows only where every active mask has its bit set: at depth 3 the bits are 7. At
    // depth 0 the test is switched off.
    const GLuint bits = (1u << maskDepth_) - 1;
    glStencilFunc(GL_EQUAL, bits, bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (maskDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

// A run lies one layer above every run of another material that it covers. Within a layer no order
// between materials can be seen, so each material takes one call there.
void Renderer::sortRuns() {
    for (size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        run.group = i;
        for (size_t j = 0; j < i; ++j) {
            const Run& earlier = runs_[j];
            const bool alike =
                earlier.material.texture == run.material.texture && earlier.material == run.material;
            // Like runs all take the index of the first of them as their group. If A, B, A come in
            // and only B overlaps the first A, the layers are 0, 1, 0 and both A runs share a
            // call; if the last A also overlaps B, it moves to layer 2 and needs its own.
            if (alike) run.group = earlier.group;
            if (earlier.layer >= run.layer && overlap(earlier.bounds, run.bounds)) {
                run.layer = earlier.layer + (alike ? 0 : 1);
            }
        }
    }
    std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) {
        // Within a layer and group the original order stays, which matters where like runs
        // overlap.
        return std::tie(a.layer, a.group, a.first) < std::tie(b.layer, b.group, b.first);
    });
}

void Renderer::flush() {
    sortRuns();
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run& run = runs_[i];
        batch_.insert(batch_.end(), &vertices_[run.first], &vertices_[run.first] + run.count);
        // An equal group means an equal material, so neighbours join even across a layer boundary.
        if (i + 1 < runs_.size() && runs_[i + 1].group == run.group) continue;
        submit(run.material, batch_);
        batch_.clear();
    }
    runs_.clear();
    vertices_.clear();
}

void Renderer::submit(const Material& material, std::span<const Vertex> vertices) {
    (material.shader ? *material.shader : Shader::plain()).use(area_);
    material.texture->bind();
    (material.blended ? glEnable : glDisable)(GL_BLEND);
    (material.scissor.isEmpty() ? glDisable : glEnable)(GL_SCISSOR_TEST);
    if (const Rect& box = material.scissor; !box.isEmpty()) {
        // Both edges are rounded and the width is their difference, so adjoining boxes meet
        // without gap or overlap. At 1.5 pixels per point, a box from 1 to 2 covers pixels 2 to 3.
        const auto x = [&](float points) { return std::lround(points * pixels_.width / area_.width); };
        const auto y = [&](float points) { return std::lround(points * pixels_.height / area_.height); };
        glScissor(x(box.x), y(box.y), x(box.right()) - x(box.x), y(box.top()) - y(box.y));
    }
    while (!vertices.empty()) {
        const size_t count = std::min(vertices.size(), kMostVerticesInACall);
        // These are addresses in memory, not buffer offsets, so no buffer object may be bound
        // here. They move on with each chunk, which is why the indices can start again at 0.
        glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              &vertices[0].position);
        glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              &vertices[0].color);
        glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              &vertices[0].texCoord);
        // Four vertices take six indices: 8 vertices draw 12. Chunks hold whole quads because the
        // limit is a multiple of four.
        glDrawElements(GL_TRIANGLES, count / kCorners * kQuadIndices.size(), GL_UNSIGNED_SHORT,
                       indices_.data());
        ++drawCalls_;
        vertices = vertices.subspan(count);
    }
}

}  // namespace engine
