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
    EXPECT_THAT(frame.at(75, 50), Shows(kRed));
    EXPECT_THAT(frame.at(125, 50), Shows(kGreen));
    EXPECT_THAT(frame.at(305, 100), Shows(kRed));
    EXPECT_THAT(frame.at(400, 105), Shows(kBlue));
    EXPECT_THAT(frame.at(550, 50), Shows(Color{128, 128, 128}));
}

TEST_F(RenderTest, BatchingJoinsWhatIsApartAndKeepsWhatOverlapsInOrder) {
    for (int i = 0; i < 8; ++i) {
        scene().add(box(kGreen), {110 * i, 0});
        scene().add(flag(), {110 * i + 50, 50});
    }
    scene().add(box(kYellow), {0, 50});
    const Bitmap frame = capture();
    EXPECT_THAT(frame.at(50, 55), Shows(kYellow));
    EXPECT_THAT(frame.at(50, 45), Shows(kBlue));
    EXPECT_THAT(frame.at(820, 55), Shows(kRed));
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
    EXPECT_THAT(frame.at(45, 45), Shows(kRed));
    EXPECT_THAT(frame.at(55, 45), Shows(kBlack));
    EXPECT_THAT(frame.at(220, 20), Shows(kBlack));
    EXPECT_THAT(frame.at(280, 80), Shows(kGreen));
    EXPECT_THAT(frame.at(407, 5), Shows(kBlue));
    EXPECT_THAT(frame.at(413, 5), Shows(kBlack));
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
    EXPECT_THAT(frame.at(360, 10), Shows(kBlack));
    EXPECT_THAT(frame.at(360, 530), Shows(kBlack));
    EXPECT_THAT(frame.at(360, 270), Shows(kWhite));
    EXPECT_THAT(frame.at(70, 130), Shows(kRed));
    EXPECT_THAT(frame.at(70, 150), Shows(kWhite));
    EXPECT_THAT(frame.at(660, 420), Shows(kGreen));
    EXPECT_THAT(frame.at(660, 445), Shows(kWhite));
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
        EXPECT_THAT(frame.at(10, 15), Shows(kRed));
        EXPECT_THAT(frame.at(110, 10), Shows(kGreen));
        EXPECT_THAT(frame.at(300, 100), Shows(kWhite));
        ASSERT_TRUE(window().recreateContext());
    }
}

}  // namespace
}  // namespace engine
