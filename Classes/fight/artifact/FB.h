#pragma once

#include "Prelude.h"
#include "engine/scene/Sprite.h"
#include "fight/FightListeners.h"

namespace engine {
class FrameAnimation;
}

namespace tarno {

class FB;
class IRes;

namespace PKUtils {
/// The autoreleased node of an artifact, or null for an item that has none. In the hub there is no owner.
FB* mapFB(int itemId, FightHero* owner);
/// The files that an item's artifact needs in a fight, its launch included; none for an item without one.
RefVector<IRes> artifactFiles(int itemId);
}  // namespace PKUtils

/// An artifact floating beside its owner. Unless a subclass stages it, a launch takes effect at once.
class FB : public Node, public ISkill {
public:
    /// Hands over the outcome of an artifact's round, and gives its owner rage.
    static void dealFightInfoLogic(FightHero& owner, const FightInfo& round);

    /// Sets its resting place and moves it there.
    void setSrcPosition(Vec2 position);
    /// Start and stop the idle motion.
    virtual void activateFaBao();
    virtual void deactiveFaBao();
    virtual void launchFb(FightInfo* round);

    void doStart(FightInfo* round) override { launchFb(round); }
    void stopSkill() override {}
    FightInfo* getFightInfo() const override { return round_; }

protected:
    /// The first frames of a sheet under "fb/".
    struct Frames {
        const char* sheet;
        int count;
        float delay = 1.f / 30;

        FrameAnimation* load() const;
    };
    /// What an artifact looks like at rest.
    struct Look {
        const char* picture;
        const char* light;
        Frames sparkle;
        Vec2 sparklePlace;
        Vec2 sparkleAnchor = anchors::kCenter;
        float sparkleScale = 1;
        float sparklePause = 0;
        float bobDepth = 10;
        float riseTime = 14.f / 30;
        float pulseScale = 0.9f;
        float pulseReturnTime = 10.f / 30;
        float scaleInHub = 1;
    };
    struct Parts {
        Sprite* light;
        Sprite* picture;
        Sprite* sparkle;
    };

    /// The look must outlive the node.
    FB(FightHero* owner, const Look& look);

    /// Adds the resting look to a node.
    Parts dress(Node& node) const;
    /// `facing` is -1 for a mirrored light.
    Action* makePulse(float facing = 1) const;
    void completeRound();

    FightHero* owner_;
    RefPtr<FightInfo> round_;
    Vec2 srcPosition_;

private:
    const Look& look_;
    Parts parts_;
};

}  // namespace tarno
