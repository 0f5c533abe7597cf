/*
 * Draws small scenes and checks single pixels of the result, so that order, clipping, batching,
 * scaling and recovery after a lost graphics context are judged by what reaches the screen. A test
 * builds its nodes under `scene()`, takes a frame with `capture()` or draws into a target of
 * another size and reads that back, and hands the bitmap to `expectShows` or `extentOf`. Both
 * compare through `near`. Coordinates in the frames count up from the bottom left.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using namespace colors;
constexpr Color kBlue{0, 0, 255};

// Allows a difference of two in each channel, so a blend that rounds the other way still matches.
bool near(Color shown, Color color) {
    return std::abs(shown.r - color.r) <= 2 && std::abs(shown.g - color.g) <= 2 &&
           std::abs(shown.b - color.b) <= 2;
}

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("is {},{},{}", arg.r, arg.g, arg.b);
    return near(arg, color);
}

struct Pixel {
    int x;
    int y;
    Color color;
};

/// Checks the colour at each of the points of a frame.
void expectShows(const Bitmap& frame, std::initializer_list<Pixel> pixels) {
    for (const auto& [x, y, color] : pixels)
        EXPECT_THAT(frame.at(x, y), Shows(color)) << "at " << x << "," << y;
}

class RenderTest : public support::Stage {
protected:
    /// 20 pixels square: red above, blue below.
    Sprite* flag() {
        // The bitmap's rows run from the top, so the first 200 of its 400 pixels, ten rows of
        // twenty, are the red upper half. The file has to be in the folder before the sprite asks
        // for it by name.
        Bitmap bitmap{20, 20, std::vector(400, kBlue)};
        std::fill_n(bitmap.pixels.begin(), 200, kRed);
        bitmap.savePng(folder.path() / "flag.png");
        return Sprite::create("flag.png");
    }
    static ColorLayer* box(Color color) { return ColorLayer::create(color, Size{100, 100}); }
    support::ScratchFolder folder;
};

TEST_F(RenderTest, NodesAreDrawnByZTurnedClockwiseAndFadedWithTheirLayer) {
    ColorLayer* parent = scene().add(box(kRed));
    // The z of -1 puts the child behind its own parent: at 75,50 both cover the pixel and red
    // wins, while at 125,50 there is just the green one.
    parent->add(box(kGreen), {50, 0}, -1);
    scene().add(flag(), {300, 100})->setRotation(90);
    scene().add(flag(), {400, 100})->setScaleY(-1);
    Layer* faded = scene().add(Layer::create(), {500, 0});
    faded->setOpacity(128);
    faded->addChild(box(kWhite));

    const Bitmap frame = capture();
    expectShows(frame, {{75, 50, kRed},
                        {125, 50, kGreen},
                        {305, 100, kRed},
                        {400, 105, kBlue},
                        {550, 50, Color{128, 128, 128}}});
}

TEST_F(RenderTest, BatchingJoinsWhatIsApartAndKeepsWhatOverlapsInOrder) {
    // Boxes 100 wide stand 110 apart and so never touch; they can share one draw call, and the
    // eight flags on them a second. The yellow box covers the first flag's upper half, so it has
    // to come after the flags, which makes the third call.
    for (int i = 0; i < 8; ++i) {
        scene().add(box(kGreen), {110 * i, 0});
        scene().add(flag(), {110 * i + 50, 50});
    }
    scene().add(box(kYellow), {0, 50});
    const Bitmap frame = capture();
    expectShows(frame, {{50, 55, kYellow}, {50, 45, kBlue}, {820, 55, kRed}});
    EXPECT_EQ(Renderer::instance().getDrawCalls(), 3);
}

TEST_F(RenderTest, PanelsStencilsAndBarsClip) {
    Panel* panel = scene().add(Panel::create(Size{50, 50}));
    panel->setClipping(true);
    panel->addChild(box(kRed));

    PolygonNode* triangle = PolygonNode::create();
    // The stencil is inverted, so the triangle is cut out: 20,20 lies inside it and stays black,
    // 80,80 lies beyond its slanted side and shows green.
    triangle->setPoints({{0, 0}, {100, 0}, {0, 100}});
    ClippingNode* outside = scene().add(ClippingNode::create(triangle), {200, 0});
    outside->setInverted(true);
    outside->addChild(box(kGreen));

    ProgressTimer* bar = scene().add(ProgressTimer::create(flag()->getPicture()), {410, 10});
    // The bar's picture is 20 wide about x 410, so half of it fills 400 to 410: 407 is painted and
    // 413 is not.
    bar->setPercentage(50);

    const Bitmap frame = capture();
    expectShows(frame, {{45, 45, kRed},
                        {55, 45, kBlack},
                        {220, 20, kBlack},
                        {280, 80, kGreen},
                        {407, 5, kBlue},
                        {413, 5, kBlack}});
}

// A quarter narrower than the screen and as tall: 0.75 pixels a point across, one up.
constexpr Size kNarrower{720, 540};

TEST_F(RenderTest, ATargetOfAnotherShapeShowsTheScreenStretchedOverAllOfIt) {
    scene().add(ColorLayer::create(kWhite));
    scene().add(box(kRed));
    // Its clip has to shrink with the picture: 860 to 910 across becomes 645 to 682.5, while 440
    // to 490 up stays. Left in the screen's units it would start beyond the target's 720 pixels.
    Panel* clipped = scene().add(Panel::create(Size{50, 50}), {860, 440});
    clipped->setClipping(true);
    clipped->addChild(box(kGreen));
    capture();
    Director::instance().draw(kNarrower);
    const Bitmap frame = Renderer::instance().readPixels();
    expectShows(frame, {{1, 1, kRed},
                        {1, 538, kWhite},
                        {718, 538, kWhite},
                        {718, 1, kWhite},
                        {73, 98, kRed},
                        {77, 50, kWhite},
                        {70, 102, kWhite},
                        {647, 442, kGreen},
                        {680, 488, kGreen},
                        {684, 460, kWhite},
                        {660, 492, kWhite}});
}

/// The smallest box that holds the pixels of this colour, in the frame's pixels (y up).
Rect extentOf(const Bitmap& frame, Color color) {
    // `right` stays -1 if no pixel matches, and the result is then an empty Rect. Both edges are
    // inclusive indexes, hence the +1: a single matching pixel gives a box of 1 by 1.
    int left = frame.width, bottom = frame.height, right = -1, top = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (!near(frame.at(x, y), color)) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    return right < 0 ? Rect{} : Rect{Vec2(left, bottom), Size(right - left + 1, top - bottom + 1)};
}

// The launcher maps the mouse through the same fit that draws the picture.
TEST_F(RenderTest, ATouchInATargetOfAnotherShapeLandsOnWhatIsDrawnUnderIt) {
    scene().add(ColorLayer::create(kWhite));
    Panel* target = Panel::create(Size{80, 60});
    target->setFill(kGreen);
    target->setTouchable(true);
    int taps = 0;
    target->setOnTouch([&](Widget&, TouchEvent event) { taps += event == TouchEvent::Ended; });
    scene().add(TouchGroup::create(target), {600, 400});
    capture();
    Director::instance().draw(kNarrower);
    const Rect drawn = extentOf(Renderer::instance().readPixels(), kGreen);
    ASSERT_FALSE(drawn.isEmpty());

    // A pixel's middle, in the window's units, which measure down.
    const auto inWindow = [](float x, float y) { return Vec2(x + 0.5f, kNarrower.height - (y + 0.5f)); };
    const ExactFit fit{kNarrower};
    // The corner pixels inside the drawn box must each count as a tap, and afterwards the pixels
    // just beyond its four edges must add none, so the fit is held to a single pixel.
    for (const Vec2 corner : {inWindow(drawn.x, drawn.y), inWindow(drawn.right() - 1, drawn.top() - 1)}) {
        tap(fit.toDesign(corner));
    }
    EXPECT_EQ(taps, 2);
    for (const Vec2 beside :
         {inWindow(drawn.x - 1, drawn.y), inWindow(drawn.x, drawn.y - 1),
          inWindow(drawn.right(), drawn.top() - 1), inWindow(drawn.right() - 1, drawn.top())}) {
        tap(fit.toDesign(beside));
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(RenderTest, EvictedPicturesTextAndShadersSurviveALostContext) {
    scene().add(flag(), {10, 10});
    Shader* shader = Shader::create(
        "test", "precision mediump float; uniform vec4 u_paint; void main() { gl_FragColor = u_paint; }");
    shader->setUniform("u_paint", {0, 1, 0, 1});
    scene().add(flag(), {110, 10})->setShader(shader);
    scene().add(Label::create("■", 40.f), {300, 100});
    // The pictures are dropped from the cache while sprites still use them. The first pass draws
    // after that, the second in a new graphics context, where the shader's uniform, set just once
    // above, has to be in force again.
    TextureCache::instance().clear();
    run(kFrame);
    for (int context = 0; context < 2; ++context) {
        const Bitmap frame = capture();
        expectShows(frame, {{10, 15, kRed}, {110, 10, kGreen}, {300, 100, kWhite}});
        ASSERT_TRUE(window().recreateContext());
    }
}

}  // namespace
}  // namespace engine
