/*
 * Draws sprites with their shaders and reads single pixels back from the captured frame, and steps
 * load-bar actions. The fixture saves a half orange, half clear picture and lays a dark blue
 * ground under it. At the sprite's place, frame x below 100 is the orange half and x from 100 on
 * shows the ground through.
 */
#include "shader/ShaderActions.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace {
using namespace tarno;

constexpr Color kOrange{200, 100, 50};
constexpr Color kGround{0, 0, 80};
constexpr const char* kProbe = "probe.png";

/// Sprites of a picture 200 by 100 whose left half is orange and whose right half is clear.
class ShaderSprites : public support::Stage {
protected:
    // The remainder of i by 200 is the column, so 199 is clear and 200 starts the next row in
    // orange again. The ground goes in first to lie beneath the sprites.
    ShaderSprites() {
        Bitmap picture{200, 100};
        for (int i = 0; i < 200 * 100; ++i)
            picture.pixels.push_back(i % 200 < 100 ? kOrange : colors::kClear);
        picture.savePng(folder_.path() / kProbe);
        scene().addChild(ColorLayer::create(kGround));
    }
    // A logged fault fails a test even where its pixels were right. The members still exist while
    // this body runs.
    ~ShaderSprites() override { EXPECT_EQ(log_.faults, std::vector<std::string>{}); }

    template <class T>
    static T* show(T* sprite) {
        return scene().add(sprite, {100, 50});
    }

    /// The same must be drawn after the context was lost.
    static void expectPixel(int x, Color wanted, int tolerance = 2) {
        // The context is recreated after each look, so the second pass draws in a new one and the
        // caller goes on in a third.
        for (const char* when : {"at first", "in a new context"}) {
            const Color seen = capture().at(x, 50);
            EXPECT_NEAR(seen.r, wanted.r, tolerance) << when;
            EXPECT_NEAR(seen.g, wanted.g, tolerance) << when;
            EXPECT_NEAR(seen.b, wanted.b, tolerance) << when;
            ASSERT_TRUE(window().recreateContext());
        }
    }

    support::ScratchFolder folder_;
    support::CapturedLog log_;
};

TEST_F(ShaderSprites, GreyCanBeSwitched) {
    VogGraySprite* sprite = show(VogGraySprite::create(kProbe));
    // The grey agrees with the usual luma weights: 200 * 0.299 + 100 * 0.587 + 50 * 0.114 is
    // 124.2.
    expectPixel(50, {124, 124, 124});
    sprite->setGray(false);
    expectPixel(50, kOrange);
}

TEST_F(ShaderSprites, BrightnessLeavesClearPixelsAlone) {
    BrightnessSprite* sprite = show(BrightnessSprite::create(kProbe, 0.6f));
    sprite->setColor(colors::kRed);
    // 0.6 of 255 is 153, added to each channel: 200 + 153 stops at 255, 100 becomes 253 and 50
    // becomes 203. The red tint does not show here, but does once the brightness is back at 0.
    expectPixel(50, {255, 253, 203});
    expectPixel(150, kGround);
    auto* darken = KavBrightnessFromTo::create(0.1f, 0.f, -1.f);
    // The reverse is made before the action runs, and later leads from -1 back to 0.
    const RefPtr<Action> back = darken->reverse();
    sprite->runAction(darken);
    run(0.2f);
    expectPixel(50, colors::kBlack);
    sprite->runAction(back);
    run(0.2f);
    expectPixel(50, {200, 0, 0});
}

TEST_F(ShaderSprites, BlurSmearsTheEdgeSideways) {
    SpriteBlur* sprite = show(SpriteBlur::create(kProbe));
    expectPixel(101, kGround);
    sprite->runAction(KavBlurXTo::create(0.2f, 40.f));
    run(0.3f);
    // The step is a share of the picture's size: 40 of 200 pixels across is 0.2.
    EXPECT_EQ(sprite->getBlurStep(), Vec2(0.2f, 0.01f));
    expectPixel(101, Color::mix(kGround, kOrange, 6.f / 13));
    expectPixel(50, kOrange);
}

TEST_F(ShaderSprites, TheOtherTwoShaderFilesDraw) {
    SpriteGaussianBlur* blurred = show(SpriteGaussianBlur::create(kProbe));
    expectPixel(100, Color::mix(kGround, kOrange, 0.3f), 4);
    // Both sprites would stand at the same place, so the first has to go before the second is
    // measured.
    blurred->removeFromParent();
    show(PSSprite::create(kProbe));
    expectPixel(50, Color::mix(kOrange, colors::kWhite, 0.6f));
}

TEST_F(ShaderSprites, ALoadBarShowsTheWholePartOfTheValue) {
    LoadingBar* bar = scene().add(LoadingBar::create());
    bar->setPercent(25);
    auto* fill = KavLoadBarTo::create(0.2f, 75.f);
    fill->start(*bar);
    std::vector<int> seen;
    for (const float step : {0.f, 0.05f, 0.05f, 0.1f}) {
        fill->advance(*bar, step);
        seen.push_back(bar->getPercent());
    }
    // From 25 to 75 in 0.2 s, the first 0.05 s reach 37.5, which shows as 37.
    EXPECT_EQ(seen, (std::vector{25, 37, 50, 75}));
}

TEST_F(ShaderSprites, ACopiedActionStartsFromItsOwnBar) {
    auto* fill = KavLoadBarTo::create(1.f, 75.f);
    LoadingBar* low = scene().add(LoadingBar::create());
    LoadingBar* high = scene().add(LoadingBar::create());
    low->setPercent(25);
    low->runAction(fill);
    high->runAction(fill->copy());
    run(0.25f);
    EXPECT_NEAR(low->getPercent(), 37, 1);
    // This bar was given no percentage and starts full: a quarter of the way from 100 to 75 is
    // 93.75. With the other bar's start it would be near 37.
    EXPECT_NEAR(high->getPercent(), 93, 1);
}

}  // namespace
