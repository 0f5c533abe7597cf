#pragma once

#include "Prelude.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"

namespace tarno {

class SkillBufferConfig;

/// A fighter's health bar: the front bar jumps to a new fill, and the back bar follows it.
class FightBlood : public Node {
    CREATABLE(FightBlood);

public:
    FightBlood(const std::string& background, const std::string& back, const std::string& front,
               float percent);

    void gotoProgress(float percent);
    void setProgress(float percent);

private:
    float progress_ = 0;
    ProgressTimer* frontBar_;
    ProgressTimer* backBar_;
};

/// Nothing is reported to it yet.
class OnBufferListener {
public:
    virtual ~OnBufferListener() = default;
};

/// Shows a buffer taking hold: its movements play once each, and then it hides.
class FightBuffer : public Node {
    CREATABLE(FightBuffer);

public:
    explicit FightBuffer(const SkillBufferConfig* config);

    void start();
    void stop();
    /// Rewinds without hiding.
    void clear();
    void setOnBufferListener(OnBufferListener* listener) { onBufferListener_ = listener; }

private:
    void playNext();

    Armature* armature_;
    std::vector<std::string> animList_;
    size_t animIndex_ = 0;
    bool playing_ = false;
    OnBufferListener* onBufferListener_ = nullptr;
};

/// The number of a heal, or of damage when the value is 0 or less.
class BloodDigitSprite : public Node {
    CREATABLE(BloodDigitSprite);

public:
    BloodDigitSprite(bool crit, int value);
};

/// A bar that glides to a new fill.
class CustomProgressTimer : public Node {
    CREATABLE(CustomProgressTimer);

public:
    /// The bar keeps the sprite, and follows it when that turns grey.
    CustomProgressTimer(Sprite* sprite, float percent);
    CustomProgressTimer(const std::string& picture, float percent)
        : CustomProgressTimer(Sprite::create(picture), percent) {}

    void gotoProgress(float percent);
    void setProgress(float percent);

    void visit(Renderer& renderer, const Transform& parentSpace, uint8_t inheritedOpacity) override;

private:
    float progress_;
    RefPtr<Sprite> sprite_;
    ProgressTimer* timer_;
};

}  // namespace tarno
