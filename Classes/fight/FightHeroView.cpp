// How a fighter looks, and the short displays of what happens to it.

#include "data/ConfigUtils.h"
#include "engine/ui/Label.h"
#include "fight/BattleAnimation.h"
#include "fight/Battlefield.h"
#include "fight/FightHero.h"
#include "fight/FighterWidgets.h"
#include "fight/PKConstant.h"
#include "fight/artifact/FB.h"
#include "res/MusicManager.h"
#include "shader/ShaderActions.h"
#include "ui/AnimationUtils.h"
#include "user/QualityColor.h"
#include "util/FileUtils.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {

// One row serves one station. In each row effectZ is above heroZ, so an effect is drawn over the
// fighter standing there. Points lower on the screen get higher values: y 133 has 10 and 9, y 306
// has 2 and 1, so the front row covers the back one.
struct Station {
    Vec2 playerPoint;
    int heroZ;
    int effectZ;
};

/// The enemy's points mirror these.
constexpr Station kStations[kStationCount] = {{{295, 219}, 6, 8}, {{349, 306}, 2, 4}, {{239, 133}, 10, 12},
                                              {{170, 219}, 5, 8}, {{206, 306}, 1, 4}, {{105, 133}, 9, 12}};

// Offsets are written for the enemy's side.
constexpr Vec2 kBodyPlace{0, -6};
// The places down to kArtifactPlace are local to the fighter's node and move with it.
constexpr Vec2 kBarPlace{0, 120};
constexpr Vec2 kNamePlace{0, 140};
constexpr Vec2 kTypeFramePlace{15, 144};
constexpr Vec2 kTypeIconPlace{8, 15};
constexpr Vec2 kArtifactPlace{65, 140};
// The offsets from here to kImpactOffset are added to getHome() and so are points on the
// battlefield, not inside the fighter's node.
constexpr Vec2 kNumberOffset{0, 120};
constexpr Vec2 kMissOffset{-40, 90};
constexpr Vec2 kParryOffset{0, 90};
constexpr Vec2 kImpactOffset{-30, 60};
constexpr Vec2 kMarkRowStart{-74, 105};
constexpr float kMarkSpacing = 36;

constexpr float kBodyScale = 0.7f;
constexpr float kTypeIconScale = 0.65f;
constexpr float kNameFontSize = 15;
constexpr float kNameWidth = 154;
constexpr float kDimmed = -0.8f;
constexpr float kFlash = 0.5f;
constexpr int kWorldBossId = 300000;
constexpr int kDeathFrames = 15;

// Only x depends on the team; y passes through unchanged.
Vec2 onSideOf(const FightHero& hero, Vec2 offset) {
    return {hero.convertXPosByTeamType(offset.x), offset.y};
}

}  // namespace

Vec2 FightHero::getHome() const {
    // Stations count from 1 and the table from 0, so mTeamPosition must lie between 1 and
    // kStationCount. An enemy at station 1 stands at the screen's width less 295, with the same y
    // of 219.
    const Vec2 point = kStations[mTeamPosition - 1].playerPoint;
    return mTeamType == Team::Player ? point : Vec2{kScreenSize.width - point.x, point.y};
}

// The second argument is ignored, as both teams share one layer order.
int FightHero::getHeroZIndex(int station, int) {
    return kStations[station - 1].heroZ;
}

int FightHero::getSkillZIndex(int station, int) {
    return kStations[station - 1].effectZ;
}

// Marks run to the right in steps of kMarkSpacing on both sides, without mirroring: index 2 lands
// at x = -74 + 2 * 36 = -2, y = 105.
Vec2 FightHero::getSpecialSkillPos(int effectId) const {
    return kMarkRowStart + Vec2{kMarkSpacing * getSpecialSkillPosIndex(effectId), 0};
}

void FightHero::buildView(int artifactId, bool isBoss) {
    node_ = Node::create();
    // runGoal_ must start at the real position, because makeRun() measures each run from it.
    node_->setPosition(runGoal_ = getHome());
    // The fade in makeHeroDeathAction() runs on the fighter alone and takes the bar, badge and
    // name along through this.
    node_->setFadesChildren(true);
    node_->addChild(Sprite::create("common/common_role_shade.png"));

    // This has the opposite sign to mirrored offsets. A negative value flips the picture and the
    // health bar.
    const float facing = -convertXPosByTeamType(1);
    const HeroInfoConfig* row = getHeroInfo()->getHeroInfoConfig();
    heroSprite_ = BrightnessSprite::create(row ? FileUtils::generateHeroImagePath(row->getImg()) : "", 0.f);
    heroSprite_->setAnchor(anchors::kBottom);
    heroSprite_->setScale(kBodyScale * facing, kBodyScale);
    normalActionCallback();
    // For a boss the armature stands in for the picture. heroSprite_ is made all the same, because
    // tint() and dimOthers() write to it without a check.
    if (isBoss) {
        bossArmature_ =
            node_->add(Armature::create(PKConstant::kBossArmature, PKConstant::kBossArmatureFile));
        bossArmature_->play(PKConstant::kBossIdleMovement);
    } else {
        node_->add(heroSprite_.get(), kBodyPlace);
    }

    bloodBar_ = node_->add(FightBlood::create("pk/pk_hero_blood_bg.png", "pk/pk_hero_blood_yellow.png",
                                              "pk/pk_hero_blood_red.png", 100.f),
                           kBarPlace);
    bloodBar_->setScaleX(facing);
    buildBadge();
    bufferRow_ = node_->add(Node::create());
    markRow_ = node_->add(Node::create());

    artifact_ = PKUtils::mapFB(artifactId, this);
    // The artifact comes last since it is optional; everything openHeroInfoUI() touches has to
    // exist before this return.
    if (!artifact_) return;
    artifact_->setSrcPosition(onSideOf(*this, kArtifactPlace));
    node_->addChild(artifact_);
}

void FightHero::buildBadge() {
    typeFrame_ = node_->add(Sprite::create("pk/renwu_zanli_bg.png"), onSideOf(*this, kTypeFramePlace));
    typeFrame_->setScaleX(convertXPosByTeamType(1));
    if (const HeroInfoConfig* row = getHeroInfo()->getHeroInfoConfig()) {
        const int type = row->getId() == kWorldBossId ? HeroClass::Intelligence : row->getType();
        // The frame is already flipped by its own scale, so the icon is flipped a second time to
        // read correctly: with -1 on the frame and -0.65 on the icon, the result is +0.65.
        typeFrame_->add(Sprite::create(FileUtils::generateHeroTypeImgPath(type)), kTypeIconPlace)
            ->setScale(convertXPosByTeamType(kTypeIconScale), kTypeIconScale);
    }
    const Color color = ConfigUtils::getHeroColor(getHeroInfo());
    auto* name = Label::create(getHeroInfo()->getName(), kNameFontSize, color);
    name->setSize({kNameWidth, 0});
    name->setAlignment(Align::Center);
    name->setOutline(nameRimOf(color));
    name->setAnchor(anchors::kCenter);
    nameLabel_ = node_->add(name, kNamePlace);
}

// The call goes to node_ and its direct children. Numbers and effects placed on the battlefield
// are not among them.
void FightHero::setPaused(bool paused) {
    const auto set = paused ? &Node::pause : &Node::resume;
    std::invoke(set, *node_);
    for (const auto& child : node_->getChildren()) std::invoke(set, *child);
}

void FightHero::makeScreenDarken() {
    if (!battlefield_) return;
    battlefield_->makeScreenDarken();
    dimOthers(true);
}

void FightHero::makeScreenResumeLight() {
    if (!battlefield_) return;
    battlefield_->makeScreenResumeLight();
    dimOthers(false);
}

void FightHero::dimOthers(bool dimmed) {
    for (const auto& other : battlefield_->getAllHeros()) {
        // The caster stays lit, and the dead are passed over so that their bars and names are not
        // switched back on.
        if (other == this || other->isDeath()) continue;
        other->heroSprite_->setParameter(dimmed ? kDimmed : 0);
        other->openHeroInfoUI(!dimmed);
    }
}

void FightHero::openHeroInfoUI(bool open) {
    bloodBar_->setVisible(open);
    for (Node* part : {typeFrame_, nameLabel_, bufferRow_, markRow_}) part->setVisible(open);
}

void FightHero::tint(float brightness, Color color) {
    heroSprite_->setParameter(brightness);
    heroSprite_->setColor(color);
}

void FightHero::brintnessActionCallback() {
    tint(kFlash, colors::kWhite);
}

// The position is in battlefield coordinates, which is why playImpact() adds getHome().
BattleAnimation* FightHero::playEffect(const std::string& armature, const std::string& movement,
                                       Vec2 position, Vec2 scale) {
    auto* effect = BattleAnimation::create(getBattleField(), getSkillZIndex(), armature, movement);
    effect->setPosition(position);
    effect->setScale(scale.x, scale.y);
    return effect;
}

BattleAnimation* FightHero::playImpact(const std::string& movement) {
    return playEffect(PKConstant::kCommonArmature, movement, getHome() + onSideOf(*this, kImpactOffset),
                      onSideOf(*this, {1, 1}));
}

// The node hangs on the battlefield, so it keeps its place while the fighter runs or fades.
// Nothing here removes it; the action has to end with removeSelf().
void FightHero::showOverhead(Node* node, Vec2 offset, Action* action) {
    battlefield_->add(node, getHome() + onSideOf(*this, offset), getSkillZIndex())->runAction(action);
}

// The sign picks the motion: +50 rises as healing, while -50 and also 0 take the damage motion.
void FightHero::showNumber(int amount, bool crit) {
    showOverhead(BloodDigitSprite::create(crit, amount), kNumberOffset,
                 amount > 0 ? makeAddBloodAction() : makeCutBloodAction());
}

// Unlike a parry, a miss also moves the fighter, and that move ends with normalCountChange(-1).
void FightHero::showMiss() {
    showOverhead(BrightnessSprite::create("pk/miss.png", 0.f), kMissOffset, makeMissImgAction());
    runAction(makeHeroMissAction());
    MusicManager::getInstance()->playMissEffect();
}

void FightHero::showParry() {
    playImpact("pryAnim");
    showOverhead(BrightnessSprite::create("pk/gedang.png", 0.f), kParryOffset, makePryImgAction());
}

void FightHero::doDeath() {
    const FrameAnimation* wisp =
        AnimationUtils::getInstance()->loadAnimation("pk/", "die", kDeathFrames, beats(2));
    bloodBar_->add(Sprite::create())->runAction(wisp->playOnce());
    runAction(makeHeroDeathAction());
}

// The old goal is swapped for the new one when the action is built, not when it runs, so runs must
// be built in the order they are played. From (295, 219) to (500, 219) gives a move by (205, 0),
// and the next run home gives (-205, 0).
Action* FightHero::makeRun(Vec2 goal, float seconds, Ease ease) {
    // A move by the distance, unlike one to the point, is not thrown off by a shake that is under way.
    return eased(moveBy(seconds, goal - std::exchange(runGoal_, goal)), std::move(ease));
}

Action* FightHero::makeAttackAdvanceAction(Vec2 goal, float seconds) {
    return sequence({makeRun(goal, seconds, ease::exponentialOut), delay(beats(1))});
}

Action* FightHero::makeAttackBackAction(Vec2 goal, float seconds) {
    return makeRun(goal, seconds, ease::in(6));
}

Action* FightHero::makeHeroHitAction() {
    // The sound plays as the action is built, so build it only when it is about to run.
    MusicManager::getInstance()->playBeAttackEffect();
    const Vec2 back = onSideOf(*this, {1, 0});
    // The three shifts cancel out, 30 - 45 + 15 = 0, so the fighter ends where it began. The count
    // drops in the last step, once the colour is normal again.
    return sequence({moveBy(0, back * 30), call([this] { redActionCallback(); }), delay(beats(1)),
                     call([this] { brintnessActionCallback(); }), moveBy(beats(2), back * -45),
                     call([this] { normalActionCallback(); }), moveBy(beats(2), back * 15),
                     call([this] { normalCountChange(-1); })});
}

Action* FightHero::makeHeroMissAction() {
    const Vec2 back = onSideOf(*this, {1, 0});
    // Here too the shifts add up to nothing: 20 + 80 - 100 = 0.
    return sequence({moveBy(0, back * 20), eased(moveBy(beats(5), back * 80), ease::exponentialOut),
                     delay(beats(4)), eased(moveBy(beats(4), back * -100), ease::exponentialOut),
                     call([this] { normalCountChange(-1); })});
}

Action* FightHero::makeHeroDeathAction() {
    // leaveField() has to be the last step, so that the fighter stays on the field until its fade
    // has been seen.
    return sequence({delay(beats(3)), fadeOut(beats(10)), hide(), delay(1), call([this] { leaveField(); })});
}

Action* FightHero::makeMissImgAction() {
    return sequence({scaleTo(0, 0.4f), scaleTo(beats(2), 1), KavBrightnessFromTo::create(beats(2), 0.6f, 0.f),
                     delay(beats(6)), fadeOut(beats(4)), removeSelf()});
}

Action* FightHero::makeCutBloodAction() {
    return sequence({scaleTo(0, 0.6f), spawn({scaleTo(beats(4), 1.2f), moveBy(beats(4), {0, 70})}),
                     scaleTo(beats(2), 1), delay(beats(9)), removeSelf()});
}

Action* FightHero::makeSkillNameAction() {
    // This one fades out but does not remove its node, unlike the miss and damage actions; whoever
    // runs it must do that.
    return sequence({scaleTo(0, 0.3f), spawn({scaleTo(beats(5), 1), moveBy(beats(5), {0, 100})}),
                     scaleTo(beats(2), 0.95f), scaleTo(beats(2), 1), delay(beats(15)), fadeOut(beats(5))});
}

}  // namespace tarno
