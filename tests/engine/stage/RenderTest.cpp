#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using namespace colors;
constexpr Color kBlue{0, 0, 255};

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("is {},{},{}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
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
    triangle->setPoints({{0, 0}, {100, 0}, {0, 100}});
    ClippingNode* outside = scene().add(ClippingNode::create(triangle), {200, 0});
    outside->setInverted(true);
    outside->addChild(box(kGreen));

    ProgressTimer* bar = scene().add(ProgressTimer::create(flag()->getPicture()), {410, 10});
    bar->setPercentage(50);

    const Bitmap frame = capture();
    expectShows(frame, {{45, 45, kRed},
                        {55, 45, kBlack},
                        {220, 20, kBlack},
                        {280, 80, kGreen},
                        {407, 5, kBlue},
                        {413, 5, kBlack}});
}

TEST_F(RenderTest, ATargetOfAnotherShapeShowsTheScreenWholeBetweenBars) {
    scene().add(ColorLayer::create(kWhite));
    scene().add(box(kRed));
    Panel* clipped = scene().add(Panel::create(Size{50, 50}), {860, 440});
    clipped->setClipping(true);
    clipped->addChild(box(kGreen));
    capture();
    // Three quarters of the screen, a little taller: the picture is 720 by 405 and starts 67.5 pixels up.
    Director::instance().draw({720, 540});
    const Bitmap frame = Renderer::instance().readPixels();
    expectShows(frame, {{360, 10, kBlack},
                        {360, 530, kBlack},
                        {360, 270, kWhite},
                        {70, 130, kRed},
                        {70, 150, kWhite},
                        {660, 420, kGreen},
                        {660, 445, kWhite}});
}

TEST_F(RenderTest, EvictedPicturesTextAndShadersSurviveALostContext) {
    scene().add(flag(), {10, 10});
    Shader* shader = Shader::create(
        "test", "precision mediump float; uniform vec4 u_paint; void main() { gl_FragColor = u_paint; }");
    shader->setUniform("u_paint", {0, 1, 0, 1});
    scene().add(flag(), {110, 10})->setShader(shader);
    scene().add(Label::create("■", 40.f), {300, 100});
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
