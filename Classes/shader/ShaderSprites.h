#pragma once

#include "Prelude.h"
#include "engine/scene/Sprite.h"

namespace tarno {

/// A sprite that is grey until it is told otherwise, for what is locked.
class VogGraySprite : public Sprite {
    CREATABLE(VogGraySprite);

public:
    explicit VogGraySprite(const std::string& file);
    void setGray(bool gray) { setShader(gray ? gray_.get() : nullptr); }

private:
    RefPtr<Shader> gray_;
};

/// A sprite that flashes. While its shader is in use, its colour and opacity are not applied.
class BrightnessSprite : public Sprite {
    CREATABLE(BrightnessSprite);

public:
    BrightnessSprite(const std::string& file, float brightness);

    /// From -1, black, to 1, white; 0 goes back to the plain shader.
    virtual void setParameter(float brightness);
    float getParameter() const { return brightness_; }

private:
    float brightness_;
    RefPtr<Shader> brighten_;
};

/// A sprite blurred by a shader file, by widths in pixels of its picture.
class BlurredSprite : public Sprite {
public:
    void setBlurSize(float size) { setBlurSize(size, size); }
    void setBlurSize(float x, float y);
    /// These two leave a blur of one pixel the other way.
    void setBlurSizeX(float x);
    void setBlurSizeY(float y);
    /// The distance between samples, in fractions of the picture.
    Vec2 getBlurStep() const { return step_; }

protected:
    BlurredSprite(const std::string& file, std::string shaderFile);

    Vec2 widths_;

private:
    void initProgram();
    void listenBackToForeground() { initProgram(); }
    void setStep(Vec2 pixels);

    std::string shaderFile_;
    Vec2 step_;
    Subscription foreground_;
};

/// The motion blur behind skill names; it starts sharp.
class SpriteBlur : public BlurredSprite {
    CREATABLE(SpriteBlur);

public:
    explicit SpriteBlur(const std::string& file) : BlurredSprite(file, "Shaders/example_Blur.fsh") {}

    float getBlurX() const { return widths_.x; }
    float getBlurY() const { return widths_.y; }
};

/// A soft blur in all directions; it starts one pixel wide.
class SpriteGaussianBlur : public BlurredSprite {
    CREATABLE(SpriteGaussianBlur);

public:
    explicit SpriteGaussianBlur(const std::string& file);
};

/// A sprite drawn through the brightness, hue and saturation shader.
class PSSprite : public Sprite {
    CREATABLE(PSSprite);

public:
    explicit PSSprite(const std::string& file);
};

}  // namespace tarno
