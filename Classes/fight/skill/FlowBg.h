#pragma once

#include "fight/Battlefield.h"

namespace tarno {

class FlowBgNode;
class SkillPreludeFlowBg;

/// Hears that a banner has played to its end.
class OnFlowBgListener {
public:
    virtual ~OnFlowBgListener() = default;
    virtual void onFlowBgEnd(FlowBgNode* banner) = 0;
};

/// Hears that a prelude has played to its end.
class OnSkillPreludeListener {
public:
    virtual ~OnSkillPreludeListener() = default;
    virtual void onSkillPreludeEnd(SkillPreludeFlowBg* prelude) = 0;
};

/// The banner that announces a skill: an ink band, streaks of light, the caster and the skill's name. Its
/// parts are placed around its position, which should be the middle of the screen.
class FlowBgNode : public Node {
    CREATABLE(FlowBgNode);

public:
    FlowBgNode(const FightHero* caster, int skillId);

    void setOnFlowBgListener(OnFlowBgListener* listener) { listener_ = listener; }
    /// Removes the banner without telling the listener.
    void stopFlowBg();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

private:
    void addInk();
    void addStreaks();
    void addCaster(const std::string& picture);
    void addName(const std::string& picture);
    /// The banner ends with the last of the parts that run this way.
    void runPart(Node* part, const std::vector<Action*>& steps);

    OnFlowBgListener* listener_ = nullptr;
    int partsRunning_ = 0;
};

/// The opening of a rage skill: the caster grows, the field darkens for the player's side, the banner passes.
class SkillPreludeFlowBg : public Ref, public OnFlowBgListener {
    CREATABLE(SkillPreludeFlowBg);

public:
    static constexpr float kLargeZoom = 1.5f;
    static constexpr float kSmallZoom = 1.2f;

    SkillPreludeFlowBg(Battlefield* battlefield, FightHero* caster, int skillId, bool isHandCast,
                       float zoom = kLargeZoom)
        : battlefield_(battlefield),
          caster_(caster),
          skillId_(skillId),
          isHandCast_(isHandCast),
          zoom_(zoom) {}
    ~SkillPreludeFlowBg() override;

    void setOnSkillPreludeListener(OnSkillPreludeListener* listener) { listener_ = listener; }
    /// The caller holds the prelude until it has ended.
    void doStart();
    void stopFlowBg();
    void onFlowBgEnd(FlowBgNode* banner) override;

private:
    Battlefield* battlefield_;
    FightHero* caster_;
    int skillId_;
    bool isHandCast_;
    float zoom_;
    OnSkillPreludeListener* listener_ = nullptr;
    WeakRef<FlowBgNode> flowBg_;
};

}  // namespace tarno
