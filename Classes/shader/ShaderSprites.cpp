/*
 * Gives sprites their look through fragment shaders and translates plain settings into shader
 * uniforms. The gray and brightness sprites use the sources below, while the blur sprites and
 * PSSprite load theirs from files. Blur widths are given in pixels but reach the shader as shares
 * of the picture's size, and they are kept so that a reloaded shader can receive them again.
 */
#include "shader/ShaderSprites.h"

#include "engine/core/NotificationCenter.h"
#include "engine/render/Window.h"

namespace tarno {
namespace {

constexpr const char* kGraySource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_grayParam;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel, u_grayParam)), texel.a) * v_color;
})";

// Colours are multiplied by their alpha, so the added light is too: soft edges stay soft.
constexpr const char* kBrightnessSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_brightness;
varying vec2 v_texCoord;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(clamp(texel.rgb + u_brightness * texel.a, 0.0, texel.a), texel.a);
})";

// The three colour weights add up to 1, so white stays white and pure green becomes a gray of
// 0.587. The last weight, 0, keeps alpha out of the sum.
constexpr std::initializer_list<float> kLuminance{0.299f, 0.587f, 0.114f, 0};
constexpr float kPSBrightness = 0.6f;

}  // namespace

VogGraySprite::VogGraySprite(const std::string& file)
    : Sprite(file), gray_(Shader::create("gray sprite", kGraySource)) {
    gray_->setUniform("u_grayParam", kLuminance);
    setGray(true);
}

BrightnessSprite::BrightnessSprite(const std::string& file, float brightness)
    : Sprite(file), brighten_(Shader::create("brightness sprite", kBrightnessSource)) {
    BrightnessSprite::setParameter(brightness);
    setShader(brighten_);
}

void BrightnessSprite::setParameter(float brightness) {
    brightness_ = brightness;
    brighten_->setUniform("u_brightness", {brightness});
    // At 0 the shader would add no light, so it is taken off; brighten_ keeps it for the next
    // other value.
    setShader(brightness == 0 ? nullptr : brighten_.get());
}

BlurredSprite::BlurredSprite(const std::string& file, std::string shaderFile)
    : Sprite(file), shaderFile_(std::move(shaderFile)) {
    // The callback uses a bare pointer to this sprite, so the observation must not outlive it.
    foreground_ = NotificationCenter::instance().observe(
        Window::kContextRestored, [this](Ref*) { listenBackToForeground(); }, this);
    initProgram();
}

void BlurredSprite::initProgram() {
    setShader(Shader::createFromFile(shaderFile_));
    getShader()->setUniform("substract", {0, 0, 0, 0});
    // A newly loaded shader knows no earlier values; handing over the stored step lets this method
    // run again without losing the blur.
    getShader()->setUniform("blurSize", {step_.x, step_.y});
}

void BlurredSprite::setStep(Vec2 pixels) {
    // Without a picture there is no size to divide by, so the step stays as it was.
    if (!getPicture()) return;
    const Size picture = getPicture().size();
    // On a picture of 200 by 100, a width of 2 pixels both ways gives 0.01 and 0.02.
    step_ = {pixels.x / picture.width, pixels.y / picture.height};
    getShader()->setUniform("blurSize", {step_.x, step_.y});
}

void BlurredSprite::setBlurSize(float x, float y) {
    widths_ = {x, y};
    setStep(widths_);
}

void BlurredSprite::setBlurSizeX(float x) {
    widths_.x = x;
    setStep({x, 1});
}

void BlurredSprite::setBlurSizeY(float y) {
    widths_.y = y;
    setStep({1, y});
}

SpriteGaussianBlur::SpriteGaussianBlur(const std::string& file)
    : BlurredSprite(file, "Shaders/example_Blur2.fsh") {
    setBlurSize(1);
}

PSSprite::PSSprite(const std::string& file) : Sprite(file) {
    setShader(Shader::createFromFile("shader/abc.fsh"));
    // Uniforms belong to the shader just set, so these lines must follow setShader.
    getShader()->setUniform("brightness", {kPSBrightness});
    getShader()->setUniform("fhue", {0});
    getShader()->setUniform("saturation", {0});
}

}  // namespace tarno
