#pragma once

#include "Prelude.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace tarno {

class CustomProgressTimer;
class Fighter;
class VogGraySprite;

/// A hero's portrait over its rage bar; it glows while the skill can be cast.
class LuQiNode : public Node {
    CREATABLE(LuQiNode);

public:
    explicit LuQiNode(const Fighter* fighter);

    void gotoProgress(float percent);
    void setProgress(float percent);
    void showLuqiQuang();
    void hideLuqiQuang() { showGlow(false); }
    void clearAnim() { hideLuqiQuang(); }
    bool isLuqiQuangShow() const;
    void showClickAnim();
    void changeGray();
    /// Grey and empty for good.
    void death();

private:
    VogGraySprite* addInColour(const std::string& picture, Vec2 position);
    void showGlow(bool shown);

    std::vector<VogGraySprite*> greyable_;
    CustomProgressTimer* bar_;
    Sprite* tapStar_;
    Sprite* sparks_;
    Sprite* yellowGlow_;
    Sprite* whiteGlow_;
    bool dead_ = false;
};

}  // namespace tarno
