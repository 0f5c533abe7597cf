#pragma once

#include "engine/ui/Controls.h"
#include "shader/ShaderSprites.h"

namespace tarno {

/// Moves one number of a node from its value at the start to a given one. `Dial` names the node's class
/// and reads and writes the number; on a node of another class nothing happens.
template <class Dial>
class DialTo : public Tween {
    CREATABLE(DialTo);

public:
    DialTo(float duration, float to) : Tween(duration), to_(to) {}

    void start(Node& target) override {
        Tween::start(target);
        if (const auto* node = dynamic_cast<typename Dial::Target*>(&target)) from_ = Dial::read(*node);
    }
    virtual DialTo* copy() const { return create(getDuration(), to_); }

protected:
    void update(Node& target, float share) override {
        if (auto* node = dynamic_cast<typename Dial::Target*>(&target))
            Dial::write(*node, std::lerp(from_, to_, share));
    }

    float to_;
    float from_ = 0;
};

/// As `DialTo`, from a given value.
template <class Dial>
class DialFromTo : public DialTo<Dial> {
    CREATABLE(DialFromTo);

public:
    DialFromTo(float duration, float from, float to) : DialTo<Dial>(duration, to), given_(from) {}

    void start(Node& target) override {
        DialTo<Dial>::start(target);
        this->from_ = given_;
    }
    DialFromTo* copy() const override { return create(this->getDuration(), given_, this->to_); }
    DialFromTo* reverse() const { return create(this->getDuration(), this->to_, given_); }

private:
    float given_;
};

/// A blur sprite's horizontal width.
struct BlurXDial {
    using Target = SpriteBlur;
    static float read(const Target& sprite) { return sprite.getBlurX(); }
    static void write(Target& sprite, float value) { sprite.setBlurSizeX(value); }
};

/// A brightness sprite's brightness.
struct BrightnessDial {
    using Target = BrightnessSprite;
    static float read(const Target& sprite) { return sprite.getParameter(); }
    static void write(Target& sprite, float value) { sprite.setParameter(value); }
};

/// A loading bar's whole percent.
struct LoadBarDial {
    using Target = LoadingBar;
    static float read(const Target& bar) { return static_cast<float>(bar.getPercent()); }
    static void write(Target& bar, float value) { bar.setPercent(static_cast<int>(value)); }
};

using KavBlurXTo = DialTo<BlurXDial>;
using KavBlurXFromTo = DialFromTo<BlurXDial>;
using KavBrightnessTo = DialTo<BrightnessDial>;
using KavBrightnessFromTo = DialFromTo<BrightnessDial>;
using KavLoadBarTo = DialTo<LoadBarDial>;
using KavLoadBarFromTo = DialFromTo<LoadBarDial>;

}  // namespace tarno
