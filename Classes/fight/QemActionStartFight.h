#pragma once

#include "Prelude.h"
#include "engine/scene/Layer.h"

namespace tarno {

/// The clash of swords before a fight. It takes every touch, turns the screen black and removes itself.
class QemActionStartFight : public ColorLayer {
    CREATABLE(QemActionStartFight);
    /// Called once, when the screen is black.
    PROPERTY(std::function<void()>, EndCallBack);

public:
    QemActionStartFight() : ColorLayer(colors::kBlack.withAlpha(0)) {}

    bool init() override;
    bool touchBegan(const Touch&) override { return true; }
    void removeMe() { removeFromParent(); }

private:
    Node* addPicture(const std::string& name, int z);
    /// The picture stands in the middle, hidden until `wait` has passed and again after its steps.
    void playPicture(const std::string& name, int z, float wait, const std::vector<Action*>& steps);
    /// `side` is 1 for the sword that comes from the right, and -1 for its mirror image.
    void addSword(float side);
    void addSpark();
    void fadeToBlack();
    /// A timed step that hands its code to `callfuncCallback`.
    Action* step(int code);
    /// One step of the timed steps, told by its code: a sprite turning opaque, the layer darkening, the end.
    void callfuncCallback(Node& sender, int code);
};

}  // namespace tarno
