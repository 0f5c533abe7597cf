#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "fight/FightListeners.h"
#include "fight/rules/FightInfo.h"
#include "fight/rules/Fighter.h"

namespace tarno {

class Battlefield;
class BattleAnimation;
class BrightnessSprite;
class FB;
class FightBlood;

/// A fighter on the screen: it plays its rounds through presenters and shows what they do to it.
class FightHero : public Fighter, public OnSkillListener {
    CREATABLE(FightHero);

public:
    FightHero(HeroInfo* hero, int station, int team, int health, int artifactId = 0, bool unused = false,
              bool isBoss = false);

    void setBattlefield(Battlefield* battlefield);
    /// Null once the battlefield is gone.
    Battlefield* getBattleField() const { return battlefield_; }
    void setOnRoundListener(OnRoundListener* listener) { roundListener_ = listener; }
    void setOnStateListener(OnHeroStateListener* listener) { stateListener_ = listener; }
    OnHeroStateListener* getOnStateListener() const { return stateListener_; }
    void bindToNode(Node* node) { node->addChild(node_, getHeroZIndex()); }
    void unbindToNode() { node_->removeFromParent(); }

    // Rounds. Each one given to either of these is reported to the round listener exactly once.
    /// Shows the vanished buffers and the damage over time, and then plays the round.
    void sendFight(FightInfo* round);
    void exeFightMsg(FightInfo* round, bool unused = false);
    void addISkillObject(ISkill* skill);
    void removeISkillObject(const ISkill* skill);
    bool isContainISkill(const ISkill* skill) const;

    void onSkillHit(ISkill* skill, HitInfo* hit) override;
    void onSkillAddBlood(ISkill* skill, AddBloodInfo* heal) override;
    void onSkillAddBuffer(ISkill* skill, BufferInfo* buffers) override;
    void onSkillAddBuffer(ISkill* skill, BufferInfo* buffers, Armature* mark) override;
    void onSkillComplete(ISkill* skill, bool keep) override;

    /// Takes at once the damage of the blows whose animations have not yet reached their blood frame.
    void takePendingBlows();
    /// These two tell the battlefield.
    void bloodChange(int amount);
    void luqiChange(float amount);

    HeroState getState() const { return state_; }
    void setState(HeroState state);
    /// The fighter is idle again when the count comes down to 0.
    void normalCountChange(int delta);
    static void hitEnd(FightHero* hero) { hero->normalCountChange(-1); }
    void notifyAttackHeroSkillAnimEnd(int unused);

    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    /// Dims the backdrop and every other living fighter.
    void makeScreenDarken();
    void makeScreenResumeLight();
    void openHeroInfoUI(bool open);
    void clearBufferEffect();
    /// The effect ids of the buffers on show.
    const std::vector<int>& getShownBuffers() const { return shownBuffers_; }
    /// The slot, from 1, and its point, of a buffer's mark.
    int getSpecialSkillPosIndex(int effectId) const;
    Vec2 getSpecialSkillPos(int effectId) const;
    /// Fades out and leaves the battlefield.
    void doDeath();

    // The view.
    bool getIsBoss() const { return bossArmature_ != nullptr; }
    Node* getFightHeroNode() const { return node_; }
    Node* getShowNode() const { return node_; }
    BrightnessSprite* getHeroSprite() const { return heroSprite_; }
    Armature* getBossArmature() const { return bossArmature_; }
    Node* getSpecialSkillNode() const { return markRow_; }
    Vec2 getPosition() const { return node_->getPosition(); }
    /// The point of its station.
    Vec2 getHome() const;
    float getSrcPoX() const { return getHome().x; }
    float getSrcPoY() const { return getHome().y; }
    static int getHeroZIndex(int station, int team);
    static int getSkillZIndex(int station, int team);
    int getHeroZIndex() const { return getHeroZIndex(mTeamPosition, mTeamType); }
    int getSkillZIndex() const { return getSkillZIndex(mTeamPosition, mTeamType); }
    /// An offset that is written for the enemy's side, turned to this fighter's.
    float convertXPosByTeamType(float x) const { return mTeamType == Team::Enemy ? x : -x; }
    void runAction(Action* action) { node_->runAction(action); }
    /// Plays an animation on the battlefield, in front of this fighter.
    BattleAnimation* playEffect(const std::string& armature, const std::string& movement, Vec2 position,
                                Vec2 scale);

    static constexpr float kRunTime = 0.3f;
    /// Runs to a point and takes a breath; the action must be run at once.
    Action* makeAttackAdvanceAction(Vec2 goal, float seconds = kRunTime);
    Action* makeAttackBackAction(Vec2 goal, float seconds = kRunTime);
    Action* makeHeroHitAction();
    Action* makeHeroMissAction();
    Action* makeHeroDeathAction();
    static Action* makeMissImgAction();
    static Action* makePryImgAction() { return makeMissImgAction(); }
    static Action* makeCutBloodAction();
    static Action* makeAddBloodAction() { return makeCutBloodAction(); }
    static Action* makeSkillNameAction();

private:
    void buildView(int artifactId, bool isBoss);
    void buildBadge();
    void setPaused(bool paused);
    void dimOthers(bool dimmed);
    void tint(float brightness, Color color);
    void redActionCallback() { tint(0, colors::kRed); }
    void brintnessActionCallback();
    void normalActionCallback() { tint(0, colors::kWhite); }
    Action* makeRun(Vec2 goal, float seconds, Ease ease);
    void showOverhead(Node* node, Vec2 offset, Action* action);
    void showNumber(int amount, bool crit);
    void showMiss();
    void showParry();
    BattleAnimation* playImpact(const std::string& movement);

    bool startPresenter(FightInfo* round);
    bool launchArtifact(FightInfo* round);
    void endRound(FightInfo* round);
    void leaveField();
    void takeBlow(const HitInfo& hit);
    void hideBuffer(int effectId);
    void hideReplacedBuffer(int effectId);

    WeakRef<Battlefield> battlefield_;
    OnRoundListener* roundListener_ = nullptr;
    OnHeroStateListener* stateListener_ = nullptr;
    HeroState state_ = HeroState::Idle;
    int normalCount_ = 0;
    RefPtr<FightInfo> currentRound_;
    /// A regular turn and a cast by hand can be open at the same time.
    RefVector<FightInfo> openRounds_;
    RefVector<Ref> presenters_;
    RefVector<HitInfo> pendingBlows_;
    std::vector<int> shownBuffers_;
    /// By effect id.
    IntMap markSlots_;

    RefPtr<Node> node_;
    /// Where its last run leads, whatever shakes and dodges add meanwhile.
    Vec2 runGoal_;
    RefPtr<BrightnessSprite> heroSprite_;
    Armature* bossArmature_ = nullptr;
    FightBlood* bloodBar_ = nullptr;
    Node* typeFrame_ = nullptr;
    Node* nameLabel_ = nullptr;
    Node* bufferRow_ = nullptr;
    Node* markRow_ = nullptr;
    RefPtr<FB> artifact_;
};

}  // namespace tarno
