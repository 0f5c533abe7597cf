/*
 * Plays the banner that announces a skill, and the prelude around it. The banner builds its parts
 * in the constructor, and each part started through runPart is counted; the last one to finish
 * removes the banner and tells the listener. The prelude scales the caster, darkens the field
 * where needed, adds the banner and passes its end on to its own listener. Stopping the banner
 * early skips that notice, so whoever stops it has to carry on without one.
 */
#include "fight/skill/FlowBg.h"

#include "data/ConfigUtils.h"
#include "fight/PKConstant.h"
#include "shader/ShaderActions.h"
#include "util/FileUtils.h"
#include "util/Tools.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {

constexpr float kHalfScreen = kScreenCenter.x;
constexpr Vec2 kInkPlace{19, 54};
constexpr Vec2 kStreakPlace{36, 60};
constexpr Vec2 kCasterPlace{-128, 65};
constexpr Vec2 kNamePlace{27, 41};
constexpr Vec2 kExitDrift{-30, 0};
constexpr int kFaint = 51;

int widthOf(const Node* node) {
    return static_cast<int>(node->getSize().width);
}

}  // namespace

FlowBgNode::FlowBgNode(const FightHero* caster, int skillId) {
    setSize(kScreenSize);
    // Has to come before addName, which reads this scale to turn the text back.
    if (caster->getTeamType() == Team::Enemy) setScaleX(-1);
    addInk();
    addStreaks();
    // A caster or skill without a table row only loses its part of the banner; the ink runs in any
    // case, so the end is still reported.
    if (const HeroInfoConfig* hero = caster->getHeroInfo()->getHeroInfoConfig()) {
        addCaster(FileUtils::generateHeroImagePath(hero->getImg()));
    }
    if (const SkillConfig* skill = ConfigUtils::getSkillConfigById(skillId)) {
        addName(FileUtils::generateSkillNameImagePath(skill->getNameImg()));
    }
}

void FlowBgNode::addInk() {
    auto* ink = SpriteBlur::create("pk/pk_flowbg_moji.png");
    ink->setBlurSizeX(30);
    // Starts outside the screen on the right: half a screen from the middle plus the ink's own
    // width.
    add(ink, {widthOf(ink) + kHalfScreen, kInkPlace.y});
    // Takes 10 + 22 + 6 = 38 beats.
    runPart(ink,
            {moveTo(beats(10), kInkPlace), delay(beats(22)),
             spawn({KavBlurXTo::create(beats(6), 40.f), moveBy(beats(6), kExitDrift), fadeOut(beats(6))})});
}

void FlowBgNode::addStreaks() {
    // The number of streaks is drawn once, as the start value of the loop.
    for (int left = Tools::randomLook(6, 10); left > 0; --left) {
        auto* streak = add(Sprite::create("pk/pk_guangxiao_guangxiao.png"),
                           kStreakPlace + Vec2{0, Tools::randomLook(-50, 25)});
        const Size size = streak->getSize();
        streak->setSize({size.width + Tools::randomLook(-30, 30), size.height + Tools::randomLook(-8, 8)});
        streak->setVisible(false);
        // Streaks are not counted by runPart, so they have to be over before the banner is. A draw
        // of 6 waits 8 + 12 = 20 beats and shows for 14, which makes 34 against the ink's 38.
        streak->runAction(
            sequence({delay(beats(8 + 2 * Tools::randomLook(1, 6))), show(), delay(beats(14)), hide()}));
    }
}

void FlowBgNode::addCaster(const std::string& picture) {
    auto* caster = SpriteBlur::create(picture);
    caster->setBlurSizeX(20);
    caster->setVisible(false);
    add(caster, {widthOf(caster) + kHalfScreen, kCasterPlace.y});
    runPart(caster, {delay(beats(4)), show(), moveTo(beats(4), kCasterPlace),
                     moveBy(beats(22), {widthOf(caster) / -10, 0}),
                     spawn({moveBy(beats(6), kExitDrift), fadeOut(beats(6))})});
}

void FlowBgNode::addName(const std::string& picture) {
    // The text is mirrored once more than the banner, so that it reads the right way round.
    const float facing = getScaleX();
    const auto prepare = [&](Sprite* text, float scale) {
        text->setScale(scale * facing, scale);
        text->setOpacity(kFaint);
        text->setVisible(false);
        return add(text, {-kHalfScreen - widthOf(text), kNamePlace.y});
    };
    Sprite* name = prepare(SpriteBlur::create(picture), 1);
    // A name 200 wide is smeared by 80 on its way out.
    const int smear = widthOf(name) * 40 / 100;
    // The longest part with 2 + 6 + 24 + 2 + 6 = 40 beats, so the banner normally ends with the
    // name.
    runPart(name, {delay(beats(2)), show(), spawn({moveTo(beats(6), kNamePlace), fadeTo(beats(6), 255)}),
                   moveBy(beats(24), {11, 0}), moveBy(beats(2), {-5, 0}),
                   spawn({KavBlurXTo::create(beats(6), smear), moveBy(beats(6), {kHalfScreen, 0}),
                          fadeOut(beats(6))})});

    Sprite* echo = prepare(Sprite::create(picture), 1.2f);
    // The growth has to repeat the facing, or the echo would flip over on a mirrored banner.
    runPart(echo, {delay(beats(6)), show(), spawn({moveTo(beats(4), kNamePlace), fadeTo(beats(4), 178)}),
                   spawn({scaleTo(beats(18), 1.3f * facing, 1.3f), fadeOut(beats(18))})});
}

void FlowBgNode::runPart(Node* part, const std::vector<Action*>& steps) {
    ++partsRunning_;
    part->runAction(sequence({sequence(steps), call([this] {
                                  if (--partsRunning_ > 0) return;
                                  stopFlowBg();
                                  if (listener_) listener_->onFlowBgEnd(this);
                              })}));
}

void FlowBgNode::stopFlowBg() {
    removeAllChildren();
    removeFromParent();
}

void FlowBgNode::pauseSchedulerAndActions() {
    pause();
    // Each part runs its own actions, so pausing the banner alone would not hold them.
    for (const auto& part : getChildren()) part->pause();
}

void FlowBgNode::resumeSchedulerAndActions() {
    resume();
    for (const auto& part : getChildren()) part->resume();
}

SkillPreludeFlowBg::~SkillPreludeFlowBg() {
    // The banner may outlive the prelude and holds a plain pointer to it.
    if (flowBg_) flowBg_->setOnFlowBgListener(nullptr);
}

void SkillPreludeFlowBg::doStart() {
    const bool darkens = isHandCast_ || caster_->getTeamType() == Team::Player;
    // The caster is back at scale 1 after 5 + 22 + 5 = 32 beats, before the banner ends. The
    // callback captures the caster and not the prelude, so the light returns even if the prelude
    // is gone by then.
    caster_->runAction(sequence(
        {scaleTo(beats(5), zoom_), delay(beats(22)), scaleTo(beats(5), 1), call([darkens, caster = caster_] {
             if (darkens) caster->makeScreenResumeLight();
         })}));
    if (darkens) caster_->makeScreenDarken();
    flowBg_ = battlefield_->add(FlowBgNode::create(caster_, skillId_), kScreenCenter, PKConstant::kFrontZ);
    flowBg_->setOnFlowBgListener(this);
}

void SkillPreludeFlowBg::stopFlowBg() {
    if (flowBg_) flowBg_->stopFlowBg();
}

void SkillPreludeFlowBg::onFlowBgEnd(FlowBgNode*) {
    // The listener may drop the last reference to this prelude during the call, as RageSkill does.
    keepForFrame();
    if (listener_) listener_->onSkillPreludeEnd(this);
}

}  // namespace tarno
