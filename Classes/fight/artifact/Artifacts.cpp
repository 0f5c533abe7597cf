/*
 * Runs an artifact's launch, from the darkened screen to the artifact's return to its place.
 * launchFb() starts two courses side by side: update() measures the time for darkness, outcome and
 * light, while an action on the owner sends larger pictures flying over the battlefield. A
 * subclass gives the times, the flight and the return animation. When the flight ends,
 * transferBackFBToHero() catches up on the timed steps still open, stops the timer and completes
 * the round. Two static functions map an item id to its artifact and to its files.
 */
#include "fight/artifact/Artifacts.h"

#include "engine/anim/FrameAnimation.h"
#include "fight/Battlefield.h"
#include "fight/PKConstant.h"
#include "res/Res.h"

namespace tarno {
using namespace act;
using PKConstant::beats;
using PKConstant::kFrontZ;

namespace {

enum ArtifactId { Mirror = 511003, Tower = 511004, Bell = 511009, Basket = 511016, Lute = 511019 };

constexpr Vec2 kNamePlace{kScreenCenter.x, 480};
constexpr float kDarkenTime = beats(1);
constexpr float kHoverHop = 60;

/// Files under "fb/": those that are always needed, and those of the launch.
RefVector<IRes> resources(std::vector<std::string> files, bool withLaunch = false,
                          const std::vector<std::string>& launchFiles = {}) {
    if (withLaunch) files.insert(files.end(), launchFiles.begin(), launchFiles.end());
    RefVector<IRes> list;
    for (const std::string& file : files) list.emplace_back(createRes("fb/" + file));
    return list;
}

}  // namespace

// An id outside the list gives null. artifactFiles() has the same cases, so a new artifact needs a
// case in both, or its files will be missing from that list.
FB* PKUtils::mapFB(int itemId, FightHero* owner) {
    switch (itemId) {
        case Mirror: return FBZyj::create(owner);
        case Tower: return FBLnt::create(owner);
        case Bell: return FBZjl::create(owner);
        case Basket: return FBZzl::create(owner);
        case Lute: return FBPp::create(owner);
        default: return nullptr;
    }
}

RefVector<IRes> PKUtils::artifactFiles(int itemId) {
    switch (itemId) {
        case Mirror: return FBZyj::getLoadResArray(true);
        case Tower: return FBLnt::getLoadResArray(true);
        case Bell: return FBZjl::getLoadResArray(true);
        case Basket: return FBZzl::getLoadResArray(true);
        case Lute: return FBPp::getLoadResArray(true);
        default: return {};
    }
}

// The sign mirrors offsets, angles and scales for the enemy's side. Without an owner it is 1.
float FlyingFB::facing() const {
    return owner_ && owner_->getTeamType() == Team::Enemy ? -1 : 1;
}

void FlyingFB::launchFb(FightInfo* round) {
    // The round is kept as a bare pointer and read at the strike, so it must live until then.
    // Clearing the three flags lets the same artifact be launched again.
    round_ = round;
    elapsed_ = 0;
    darkened_ = struck_ = lit_ = false;
    scheduleUpdate();
    owner_->runAction(createHeroAction());
    showNames();
}

void FlyingFB::update(float seconds) {
    elapsed_ += seconds;
    // Each flag is touched only once its time has come, because && stops early, so a step runs
    // once however the frames fall. A long frame that passes several times runs them in order:
    // darkness, outcome, light.
    if (elapsed_ >= kDarkenTime && !std::exchange(darkened_, true)) owner_->makeScreenDarken();
    if (launch_.outcomeTime && elapsed_ >= *launch_.outcomeTime) strike();
    if (elapsed_ >= launch_.lightTime && !std::exchange(lit_, true)) owner_->makeScreenResumeLight();
}

void FlyingFB::strike() {
    // The call may come from the timer or from the flight; the first deals the outcome and later
    // ones do nothing.
    if (!std::exchange(struck_, true)) dealFightInfoLogic(*owner_, *round_);
}

Action* FlyingFB::createHeroAction() {
    // The delay fills the rest of the time before the launch: for 14 beats, 5 of growing and 9 of
    // waiting. A flyOutTime below 5 beats would make it negative.
    return sequence({scaleTo(beats(5), 1.2f), delay(launch_.flyOutTime - beats(5)),
                     call([this] { dealTowerFeiChuLogic(); }), scaleTo(beats(4), 1)});
}

void FlyingFB::showNames() {
    const auto runName = [&](const std::vector<Action*>& steps) {
        owner_->getBattleField()
            ->add(Sprite::create(launch_.namePicture), kNamePlace, kFrontZ)
            ->runAction(sequence(steps));
    };
    runName({scaleBy(0, 2.43f), fadeTo(0, 0), spawn({scaleTo(beats(5), 0.88f), fadeIn(beats(5))}),
             scaleTo(beats(2), 1), delay(beats(11)), fadeOut(beats(9)), removeSelf()});
    // A second copy of the name appears at beat 5, when the first has shrunk, and spreads while it
    // fades.
    runName({hide(), delay(beats(5)), show(), spawn({scaleTo(beats(7), 2.15f, 4.31f), fadeOut(beats(7))}),
             removeSelf()});
}

void FlyingFB::dealTowerFeiChuLogic() {
    deactiveFaBao();
    setVisible(false);
    Battlefield* field = owner_->getBattleField();
    // The container hangs on the battlefield because a child of the artifact would be hidden with
    // it. The conversion makes it start from the artifact's place on the screen.
    Node* container = field->add(Node::create(), field->toChildPosition(getWorldPosition()), kFrontZ);
    container->setFadesChildren(true);
    container->runAction(
        sequence({makeFlight(*container), call([this] { transferBackFBToHero(); }), removeSelf()}));
}

// Adding the whole lightTime puts the clock past every timed step, provided that outcomeTime is
// not later than lightTime. The flags skip what has already been done.
void FlyingFB::transferBackFBToHero() {
    // The timer may lag, or have stopped with a fallen owner.
    update(launch_.lightTime);
    unscheduleUpdate();
    resetFaBaoToNormalShowState();
    // The round completes while the return animation is still running; only activateFaBao() waits
    // for its end.
    completeRound();
}

void FlyingFB::resetFaBaoToNormalShowState() {
    setVisible(true);
    setPosition(srcPosition_);
    runAction(sequence({createFBHuiGuiHeroAction(), call([this] { activateFaBao(); })}));
}

const FB::Look FBLnt::kLook{.picture = "fb/lnt.png",
                            .light = "fb/lntBgLight.png",
                            .sparkle = {"guang4", 8, beats(2)},
                            .bobDepth = 11,
                            .riseTime = beats(15),
                            .pulseScale = 0.85f,
                            .pulseReturnTime = beats(9),
                            .scaleInHub = 1.5f};

// There is no outcome time because the landing strikes: 17 beats to the launch and 9 of flight
// make beat 26, before the light returns at 31.
FBLnt::FBLnt(FightHero* owner)
    : FlyingFB(owner, kLook, {"fb/fb_name_lnt.png", beats(17), std::nullopt, beats(31)}) {}

RefVector<IRes> FBLnt::getLoadResArray(bool withLaunch) {
    return resources({"guang4.plist", "lnt.png", "lntBgLight.png"}, withLaunch,
                     {"guang2.plist", "guang3.plist", "fb_name_lnt.png", "lntBig.png", "lntBgLightBig.png"});
}

Action* FBLnt::makeFlight(Node& container) {
    container.setScale(0.25f);
    Sprite* groundGlow = container.add(Sprite::create(), {1, -161});
    groundGlow->setScale(3.5f, 2.5f);
    container.add(Sprite::create("fb/lntBgLightBig.png"), {-13, 0});
    container.add(Sprite::create("fb/lntBig.png"));
    Sprite* baseGlow = container.add(Sprite::create(), {-1, -76});
    baseGlow->setScale(3, 2);

    const auto land = [=, this] {
        baseGlow->runAction(Frames{"guang2", 5}.load()->playOnce());
        groundGlow->runAction(Frames{"guang3", 5}.load()->playOnce());
        strike();
    };
    const float lean = -20 * facing();
    // The lean of 3 beats and the return of 6 fill the 9 beats of the jump, so the artifact lands
    // upright.
    Action* swing =
        sequence({spawn({rotateBy(beats(3), lean), scaleTo(beats(3), 1)}), rotateBy(beats(6), -lean)});
    return sequence({spawn({swing, jumpTo(beats(9), bySide({669, 282}, {291, 282}), 280, 1)}), call(land),
                     scaleBy(beats(2), 1, 0.9f), scaleTo(beats(2), 1), fadeOut(beats(5))});
}

Action* FBLnt::createFBHuiGuiHeroAction() {
    return scaleTo(0, 1);
}

const FB::Look FBZjl::kLook{.picture = "fb/ld.png",
                            .light = "fb/ldBgLight.png",
                            .sparkle = {"ldg2", 24},
                            .sparkleScale = 2,
                            .sparklePause = beats(6)};

FBZjl::FBZjl(FightHero* owner)
    : FlyingFB(owner, kLook, {"fb/fb_name_zjling.png", beats(14), beats(27), beats(47)}) {}

RefVector<IRes> FBZjl::getLoadResArray(bool withLaunch) {
    return resources({"ldg2.plist", "ld.png", "ldBgLight.png"}, withLaunch,
                     {"ldg.plist", "fb_name_zjling.png", "ldBig.png", "ldBgLightBig.png"});
}

Action* FBZjl::makeFlight(Node& container) {
    container.setScale(0.26f);
    Sprite* light = container.add(Sprite::create("fb/ldBgLightBig.png"));
    light->setScaleX(facing());
    light->runAction(makePulse(facing()));
    container.add(Sprite::create("fb/ldBig.png"))->setScaleX(facing());

    std::vector<Action*> steps{spawn({sequence({scaleTo(beats(4), 0.6f), scaleTo(beats(3), 1)}),
                                      jumpTo(beats(7), hoverPoint(), kHoverHop, 1)})};
    // The angle passes through 5, -5, 5, -5, 5, -5 and 0, so the shaking ends upright.
    for (const float degrees : {5, -10, 10, -10, 10, -10, 5}) {
        steps.insert(steps.end(), {delay(beats(1)), rotateBy(beats(1), degrees)});
    }
    // The bursts are children of the battlefield, so removing the container would leave them
    // behind; the flight clears them itself.
    steps.insert(steps.end(), {delay(beats(5)), fadeOut(beats(7)), call([this] { clearBursts(); })});
    // With the launch at beat 14, the bursts come at beats 21, 27 and 33, the second together with
    // the outcome.
    return spawn({sequence(steps), burstAfter(beats(7)), burstAfter(beats(13)), burstAfter(beats(19))});
}

Action* FBZjl::burstAfter(float seconds) {
    const auto burst = [this] {
        Sprite* wave =
            owner_->getBattleField()->add(Sprite::create(), bySide({699, 258}, {253, 258}), kFrontZ);
        wave->setScaleX(facing());
        wave->runAction(Frames{"ldg", 11}.load()->playOnce());
        bursts_.emplace_back(wave);
    };
    return sequence({delay(seconds), call(burst)});
}

void FBZjl::clearBursts() {
    for (const auto& wave : bursts_) wave->removeFromParent();
    bursts_.clear();
}

Action* FBZjl::createFBHuiGuiHeroAction() {
    constexpr Vec2 kDrop{0, -15};
    // The first move lifts the artifact by 15 at once, so that the eased fall ends at the position
    // set just before.
    return sequence({moveBy(0, -kDrop), eased(moveBy(beats(9), kDrop), ease::backOut)});
}

const FB::Look FBZyj::kLook{.picture = "fb/zyj.png",
                            .light = "fb/zyjBgLight.png",
                            .sparkle = {"jg", 12},
                            .sparklePlace = {-13, 16},
                            .sparkleAnchor = anchors::kLeft};

FBZyj::FBZyj(FightHero* owner)
    : FlyingFB(owner, kLook, {"fb/fb_name_zyj.png", beats(14), beats(28), beats(46)}) {
    setScaleX(facing());
}

RefVector<IRes> FBZyj::getLoadResArray(bool withLaunch) {
    return resources({"jg.plist", "zyj.png", "zyjBgLight.png"}, withLaunch,
                     {"jg2.plist", "fb_name_zyj.png", "zyjBig.png", "zyjBgLightBig.png"});
}

Action* FBZyj::makeFlight(Node& container) {
    container.setScaleX(facing());
    const Parts parts = dress(container);
    parts.light->runAction(makePulse());
    // The container runs this action and can be captured by reference, but parts is a local and
    // has to be copied. The beam starts at beat 3 + 4 + 4 = 11 of the flight.
    Action* grow = sequence({scaleTo(beats(4), 2.1f * facing(), 2.1f), rotateBy(beats(4), 85 * facing()),
                             call([this, parts, &container] { shine(container, parts); })});
    return sequence({scaleTo(beats(3), 0.8f * facing(), 0.8f),
                     spawn({jumpTo(beats(8), hoverPoint(), kHoverHop, 1), grow}), delay(beats(32)),
                     fadeOut(beats(4))});
}

void FBZyj::shine(Node& container, const Parts& parts) const {
    // The larger pictures replace the small ones at scale 1, so the growth to 2.1 and the turn of
    // 85 degrees are undone together with the swap.
    container.setRotation(0);
    container.setScale(facing(), 1);
    parts.picture->setPicture("fb/zyjBig.png");
    parts.light->setPicture("fb/zyjBgLightBig.png");
    Sprite& beam = *parts.sparkle;
    // The sparkle's earlier action could otherwise go on changing the sprite during the beam.
    beam.stopAllActions();
    beam.setAnchor(anchors::kTopLeft);
    beam.setPosition({-36, 40});
    beam.setScale(2);
    beam.runAction(Frames{"jg2", 15}.load()->playOnce());
}

Action* FBZyj::createFBHuiGuiHeroAction() {
    // Both scales carry the side in x, or an enemy's mirrored artifact would turn round on its
    // return.
    return sequence(
        {scaleTo(0, 0.4f * facing(), 0.4f), spawn({scaleTo(beats(5), facing(), 1), fadeIn(beats(5))})});
}

const FB::Look FBPp::kLook{.picture = "fb/pp.png",
                           .light = "fb/ppLight.png",
                           .sparkle = {"lg1", 17},
                           .sparklePlace = {8, 4},
                           .scaleInHub = 1.5f};

// The flag changes nothing here: the same list serves with and without a launch.
RefVector<IRes> FBPp::getLoadResArray(bool) {
    return resources({"lg1.plist", "pp.png", "ppLight.png", "ppg.png"});
}

const FB::Look FBZzl::kLook{.picture = "fb/zjlan.png",
                            .light = "fb/zjlanLight.png",
                            .sparkle = {"lg1", 17},
                            .sparklePlace = {0, -15}};

// The flag is ignored here too. The list shares lg1.plist with FBPp, since both looks use the same
// sparkle.
RefVector<IRes> FBZzl::getLoadResArray(bool) {
    return resources({"lg1.plist", "zjlan.png", "zjlanLight.png"});
}

}  // namespace tarno
