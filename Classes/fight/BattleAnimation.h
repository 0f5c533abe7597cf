#pragma once

#include "Prelude.h"
#include "engine/anim/Armature.h"

namespace tarno {

class FrameConfig;

/// An animation on which the battle's logic waits. It reports its end once: when its movement is complete, or
/// when it has been taken off a battlefield that plays on.
class BattleAnimation : public Armature {
    CREATABLE(BattleAnimation);

public:
    using OnTrigger = std::function<void(const FrameConfig&)>;
    using OnEnd = std::function<void()>;

    /// Joins the field at `z` and plays a movement of a skill's armature, or of the common one.
    BattleAnimation(Node* field, int z, const std::string& armature, const std::string& movement);

    /// Hears the frame events that have a table row.
    void setOnTrigger(OnTrigger onTrigger);
    void setOnEnd(OnEnd onEnd) { onEnd_ = std::move(onEnd); }
    /// Otherwise it removes itself at its end.
    void stayAtEnd() { stays_ = true; }

    void onExit() override;

private:
    void finish();

    WeakRef<Node> field_;
    OnEnd onEnd_;
    bool stays_ = false;
    bool ended_ = false;
};

}  // namespace tarno
