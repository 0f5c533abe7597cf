#pragma once

#include "engine/anim/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

/// A skeletal animation. Playback waits while the node is off stage or paused; it survives clean-up.
/// A missing armature or movement is reported, shows nothing and completes on the next frame.
class Armature : public Node {
    CREATABLE(Armature);

public:
    enum class Loop { AsAuthored, Once, Forever };
    using Listener = std::function<void(const std::string&)>;

    /// The armature of this name in the cache. Given a file, that is loaded first.
    explicit Armature(const std::string& name, const std::string& file = {});

    void play(const std::string& movement, Loop loop = Loop::AsAuthored);
    void playByIndex(size_t index, Loop loop = Loop::AsAuthored);
    /// Holds the present pose; nothing more fires.
    void stop();
    bool isPlaying() const { return clock_.isActive(); }
    const std::string& getMovementName() const { return movementName_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// Null for a missing armature.
    const ArmatureData* getData() const { return data_; }

    /// Gets each event's name: once, in order, before completion, at any frame step.
    void setOnFrameEvent(Listener listener) { onFrameEvent_ = std::move(listener); }
    /// Gets the name of a movement that does not loop, when it has ended.
    void setOnComplete(Listener listener) { onComplete_ = std::move(listener); }
    /// Gets the name of a looping movement at the end of each round.
    void setOnLoop(Listener listener) { onLoop_ = std::move(listener); }

protected:
    void draw(Renderer& renderer, const Brush& brush) override;

private:
    void advance(float seconds);
    /// False when the listener has stopped, replaced or suspended the playback.
    bool tell(Listener listener, std::string name);
    Transform boneSpace(int bone) const;

    std::string armatureName_;
    RefPtr<const ArmatureData> data_;
    const Movement* movement_ = nullptr;
    std::string movementName_;
    std::vector<Pose> poses_;
    Timer clock_;
    float time_ = 0;
    float speed_ = 1;
    size_t nextEvent_ = 0;
    int playback_ = 0;
    bool loops_ = false;
    Listener onFrameEvent_;
    Listener onComplete_;
    Listener onLoop_;
};

}  // namespace engine
