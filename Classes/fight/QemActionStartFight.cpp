/*
 * Plays the opening scene of a fight as independent action sequences, all started in init() and
 * matched only by their counts of beats. The pictures run their own timelines, while the layer
 * runs one that darkens its fill, reports the black screen through the callback and then removes
 * the layer. Timed calls go through step() to callfuncCallback(), where one integer code tells
 * what to do.
 */
#include "fight/QemActionStartFight.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "fight/PKConstant.h"
#include "res/MusicManager.h"
#include "shader/ShaderActions.h"
#include "util/Tools.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {

// The values serve as z-orders, so the list runs from the rearmost picture to the front one.
enum Z : int { Ring, Ink, Sparks, Swords, Title };
constexpr int kTouchPriority = -127;
constexpr int kSparkCount = 8;
constexpr float kSparkReach = 100;
constexpr int kFaintSword = 30;
constexpr float kBlackSeconds = 1;

/// The codes of the timed steps; the layer's darkening steps carry its opacity as their code.
enum Step : int { Opaque = 1, Black = 1000 };
constexpr int kOpaque = 255;

Action* dim(float seconds, float from, float to) {
    return KavBrightnessFromTo::create(seconds, from, to);
}

}  // namespace

bool QemActionStartFight::init() {
    MusicManager::getInstance()->playFightArrowEffect();
    enableTouch(kTouchPriority, true);
    addSword(1);
    addSword(-1);
    playPicture("moji", Ink, beats(2),
                {scaleTo(beats(4), 0.8f), delay(beats(17)), scaleTo(beats(3), 1.15f),
                 spawn({scaleTo(beats(4), 0.75f), dim(beats(4), 0, -0.8f)}),
                 spawn({scaleTo(beats(4), 0.53f), dim(beats(4), -0.8f, -1)})});
    for (int i = 0; i < kSparkCount; ++i) addSpark();
    playPicture("guanquan", Ring, beats(2), {scaleTo(beats(4), 2.3f)});
    // The title ends at beat 9 + 3 + 3 + 17 + 4 + 6 = 42. The layer is black at beat 35, so the
    // title is still playing when the callback runs.
    playPicture("tag_zhandoukaishi", Title, beats(9),
                {scaleTo(0, 0.68f), scaleTo(beats(3), 1.22f), scaleTo(beats(3), 1), delay(beats(17)),
                 scaleTo(beats(4), 1.2f), spawn({scaleTo(beats(6), 0.8f), dim(beats(6), 0, -1)})});
    fadeToBlack();
    return true;
}

Node* QemActionStartFight::addPicture(const std::string& name, int z) {
    return add(BrightnessSprite::create("startFightAnimation/" + name + ".png", 0), kScreenCenter, z);
}

void QemActionStartFight::playPicture(const std::string& name, int z, float wait,
                                      const std::vector<Action*>& steps) {
    addPicture(name, z)->runAction(sequence({hide(), delay(wait), show(), sequence(steps), hide()}));
}

void QemActionStartFight::addSword(float side) {
    Node* sword = addPicture("sward", Swords);
    sword->setPosition(kScreenCenter + Vec2{100 * side, -100});
    sword->setScaleX(side);
    sword->setOpacity(kFaintSword);
    // The opaque step acts on the node that runs it, so it lifts this sword alone from 30 to 255.
    // Each scaleTo carries the side in x; without it the mirrored sword would flip over while
    // growing.
    sword->runAction(sequence(
        {moveTo(beats(1), kScreenCenter), step(Opaque), moveBy(beats(3), {6 * side, -6 * side}),
         delay(beats(20)), scaleTo(beats(4), 2.3f * side, 2.3f),
         spawn({dim(beats(3), 0, -1), scaleTo(beats(3), 3.68f * side, 3.68f)}), delay(beats(1)), hide()}));
}

void QemActionStartFight::addSpark() {
    // Two angles, so that the sparks fill a square rather than lie on a circle.
    const auto angle = [] { return static_cast<float>(Tools::randomLook(0, 360)); };
    const Vec2 way{kSparkReach * std::cos(angle()), kSparkReach * std::sin(angle())};
    playPicture("star", Sparks, beats(2),
                {spawn({rotateBy(beats(11), 300), moveBy(beats(11), way)}),
                 spawn({dim(beats(4), 1, 0), moveBy(beats(4), way * 0.1f)})});
}

void QemActionStartFight::fadeToBlack() {
    std::vector<Action*> steps{delay(beats(30))};
    // Each value is both a code and an alpha. It must differ from Opaque (1) and Black (1000), or
    // the switch would take it for another step.
    for (const int alpha : {50, 100, 150, 200, 255}) {
        steps.push_back(delay(beats(1)));
        steps.push_back(step(alpha));
    }
    // The delay keeps the black layer up for a second after the callback. Removal comes last
    // because the sequence runs on this very layer.
    runAction(sequence({sequence(steps), step(Black), delay(kBlackSeconds), call([this] { removeMe(); })}));
}

Action* QemActionStartFight::step(int code) {
    return callWithNode([this, code](Node* sender) { callfuncCallback(*sender, code); });
}

void QemActionStartFight::callfuncCallback(Node& sender, int code) {
    switch (code) {
        case Opaque: sender.setOpacity(kOpaque); break;
        case Black:
            if (mEndCallBack) mEndCallBack();
            break;
        default: setFill(colors::kBlack.withAlpha(code));
    }
}

}  // namespace tarno
