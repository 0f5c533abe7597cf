// The movements of the demon hunt's two views.

#include "activity/demons/ZhuoYao.h"
#include "engine/anim/FrameAnimation.h"
#include "guide/GuideHelper.h"
#include "kit/Screen.h"

namespace tarno {
namespace {

constexpr float kFrame = 1.0f / 30;
constexpr float kSlideSeconds = 0.5f, kEntryFadeSeconds = 0.2f, kSearchViewDelay = 0.6f;
constexpr float kHeroBobSeconds = 0.4f, kBobHeight = 10, kCircleTurnSeconds = 3;
constexpr Vec2 kCardAbove{397, 540}, kCardShown{397, 332};
constexpr Vec2 kListAside{960, 115}, kListShown{740, 115};
constexpr Vec2 kDemonPlace{705, 114};
constexpr int kSearchPoints = 3;
constexpr float kPointSeconds = 0.3f;

/// A screen-wide strip of scenery, and the copy that follows it while they scroll.
struct Strip {
    const char* name;
    const char* copyName;
    int z;
    float secondsPerScreen;
};
// The strip with the higher z also moves faster, 7 seconds a screen against 20, which gives the
// scenery depth.
constexpr Strip kStrips[] = {{"bg_2", "bg_2_copy", 2, 20}, {"bg_3", "bg_3_copy", 3, 7}};
// The places lie 1920 points apart, two screens of 960, with the middle of the screen halfway
// between them.
constexpr Vec2 kStripLeft{-480, 270}, kStripRight{1440, 270};

// Up and down cancel out, so the node does not drift. Stopped halfway it stays off its place,
// which is why standDemon sets the position again.
void bobForever(Node& node, float seconds) {
    node.runAction(act::forever(
        act::sequence({act::moveBy(seconds, {0, kBobHeight}), act::moveBy(seconds, {0, -kBobHeight})})));
}

/// Replaces whatever the node was doing.
void run(Node& node, const std::vector<Action*>& steps) {
    node.stopAllActions();
    node.runAction(act::sequence(steps));
}

void flyIntoGourd(Node& demon) {
    // After a wait of 4 frames the demon spins towards the gourd for 0.4 seconds, then fades
    // within 4 more frames. The last spawn lasts as long as its longest part, the 0.4 second turn,
    // so the node is removed well after it has become invisible.
    demon.runAction(act::sequence({
        act::place({774, 267}),
        // Mirrored from the start, so that it never passes through zero width while it shrinks.
        act::scaleTo(0, -1, 1),
        act::delay(4 * kFrame),
        act::spawn(
            {act::rotateBy(0.4f, -360), act::scaleTo(0.4f, -0.4f, 0.4f), act::moveTo(0.4f, {654, 303})}),
        act::spawn({act::scaleTo(4 * kFrame, -0.2f, 0.2f), act::fadeOut(4 * kFrame),
                    act::moveTo(4 * kFrame, {570, 366}), act::rotateBy(0.4f, -180)}),
        act::removeSelf(),
    }));
}

void addSwallowingGourd(Node& parent) {
    parent.add(Sprite::create("zhuoyao/zi_hulu_shouyao.png"), {530, 450})
        ->runAction(act::sequence({act::delay(16 * kFrame), act::scaleTo(2 * kFrame, 1.2f, 1),
                                   act::scaleTo(kFrame, 0.8f, 1), act::scaleTo(kFrame, 1), act::delay(1),
                                   act::fadeOut(0.5f), act::removeSelf()}));
}

void addFlash(Node& parent) {
    constexpr int kFrames = 10, kFlashZ = 100;
    std::vector<Picture> frames;
    // The file numbers run from 0001 to 0010, and at 30 frames a second the flash lasts a third of
    // a second.
    for (int frame = 1; frame <= kFrames; ++frame)
        frames.push_back(Picture::named(formatText("zhuoyao%04d.png", frame)));
    parent.add(Sprite::create(frames.front()), {650, 300}, kFlashZ)
        ->runAction(act::sequence({FrameAnimation::create(frames, kFrame)->playOnce(), act::removeSelf()}));
}

}  // namespace

void ZhuoYao::initScenery() {
    for (const char* name : {"Panel_hero_1", "Panel_hero_2"}) {
        showImage(widget(name), "hero", figureOf(role().getHeroInfoConfig()));
        bobForever(widget(name), kHeroBobSeconds);
    }
    spinForever(widget("zhenfa_img"), kCircleTurnSeconds);
    widget("Panel_yaoguaijieshao").setPosition(kCardAbove);
    for (const Strip& strip : kStrips) {
        Widget& original = widget(strip.name);
        original.setZOrder(strip.z);
        // The copy waits one screen to the right at the same depth. scrollScenery finds it by this
        // name, so this must have run before the first setZYstate.
        widget("bg_panel").add(original.clone(), kStripRight, strip.z)->setName(strip.copyName);
    }
}

void ZhuoYao::ternToScene_2() {
    music().playZuoYaoChangBgMusic();
    // Without a fight result the hero runs off to the right. A clone does the running, so the
    // original panel keeps its place for the next visit. Both moves take 0.2 seconds, which makes
    // the second, longer one look like a dash.
    if (!mFightReceiveInfo) {
        Widget* runner = widget("Panel_hero_1").clone();
        addChild(runner);
        run(*runner,
            {act::delay(0.2f), act::moveBy(0.2f, {100, 0}), act::moveBy(0.2f, {800, 0}), act::removeSelf()});
    }
    // Disabled only once the fade has ended, as the call is the sequence's last step.
    run(widget("scene_1"),
        {act::fadeOut(kEntryFadeSeconds), act::call([this] { widget("scene_1").setEnabled(false); })});
    const auto open = [this] {
        widget("scene_2").setEnabled(true);
        setZYstate(SearchState::Idle);
    };
    // The guide's next step points at the search button, so it waits until the buttons have faded in.
    const auto shown = [] { GuideHelper::getInstance()->notifyWaitEnd(); };
    run(widget("scene_2"),
        {act::delay(kSearchViewDelay), act::call(open), act::fadeIn(kSlideSeconds), act::call(shown)});
    demonShown ? openRewardList() : closeRewardList();
}

void ZhuoYao::returnToEntry() {
    widget("scene_2").setEnabled(false);
    setShown("scene_1", true);
    // run also drops a fade-out still under way, whose last step would disable scene_1 again.
    run(widget("scene_1"), {act::fadeIn(kEntryFadeSeconds)});
    setZYstate(SearchState::Idle);
}

void ZhuoYao::setZYstate(SearchState state) {
    const bool searching = state == SearchState::Searching;
    Widget& card = widget("Panel_yaoguaijieshao");
    card.setVisible(false);
    // Put back above the screen before closeRewardList, which slides it down from there if a demon
    // is on show.
    card.setPosition(kCardAbove);
    closeRewardList();
    setShown("zhenfa_img", !searching);
    // Outside a search exactly one of these two buttons shows: the first without a fight result,
    // the second with one.
    setShown("zhuoyao_btn", !searching && !mFightReceiveInfo);
    setShown("jixuzhuoyao_btn", !searching && mFightReceiveInfo);
    setShown("xunyao_ing_img", searching);
    scrollScenery(searching);
    for (int number = 1; number <= kSearchPoints; ++number) {
        Widget& point = widget(formatText("xunyao_ing_img/point_%d", number));
        // Stopped in both states: a new search must not stack a second blinking on the first, and
        // an ended one must not go on.
        point.stopAllActions();
        if (!searching) continue;
        // The two waits add up to 4 * 0.3 = 1.2 seconds for every point, which keeps them in step.
        // They appear at 0.3, 0.6 and 0.9 seconds and vanish together when the round starts anew.
        point.runAction(
            act::forever(act::sequence({act::hide(), act::delay(number * kPointSeconds), act::show(),
                                        act::delay((kSearchPoints + 1 - number) * kPointSeconds)})));
    }
}

void ZhuoYao::scrollScenery(bool scrolls) {
    for (const Strip& strip : kStrips) {
        Widget &original = widget(strip.name), &copy = widget(strip.copyName);
        original.stopAllActions();
        copy.stopAllActions();
        if (!scrolls) continue;
        const float seconds = strip.secondsPerScreen;
        // Original and copy both repeat after two screens, 40 seconds for bg_2 and 14 for bg_3.
        // While the original moves from the middle to the left, the copy follows from the right to
        // the middle; then the original jumps behind the copy, so no gap opens.
        original.runAction(
            act::forever(act::sequence({act::place(kScreenCenter), act::moveTo(seconds, kStripLeft),
                                        act::place(kStripRight), act::moveTo(seconds, kScreenCenter)})));
        copy.runAction(
            act::forever(act::sequence({act::place(kStripRight), act::moveTo(2 * seconds, kStripLeft)})));
    }
}

void ZhuoYao::openRewardList() {
    widget("jingliList_kai_btn").setEnabled(true);
    run(widget("Panel_jiangliliebiao"),
        {act::place(kListAside), act::show(), act::moveTo(kSlideSeconds, kListShown)});
    // closeRewardList may have left a delayed show pending on this button, which would bring it
    // back over the open list.
    widget("jingliList_guan_btn").stopAllActions();
    setShown("jingliList_guan_btn", false);
    run(widget("Panel_yaoguaijieshao"), {act::moveTo(kSlideSeconds, kCardAbove), act::hide()});
    coverSearchView(true);
}

void ZhuoYao::closeRewardList() {
    widget("jingliList_kai_btn").setEnabled(false);
    run(widget("Panel_jiangliliebiao"), {act::moveTo(kSlideSeconds, kListAside), act::hide()});
    widget("jingliList_guan_btn").setEnabled(true);
    // The wait equals the list's slide, so the button appears only when the list has gone.
    run(widget("jingliList_guan_btn"), {act::delay(kSlideSeconds), act::show()});
    Widget& card = widget("Panel_yaoguaijieshao");
    card.stopAllActions();
    // The card comes down only when there is a demon to describe; otherwise it stays where it was
    // stopped.
    if (demonShown) run(card, {act::show(), act::moveTo(kSlideSeconds, kCardShown)});
    coverSearchView(false);
}

void ZhuoYao::coverSearchView(bool covered) {
    setShown("Panel_shadow", covered);
    // The shadow is matched by switching off the buttons beneath it, and uncovering makes them
    // tappable again.
    for (const char* button : {"zhuoyao_btn", "jixuzhuoyao_btn", "back_btn_2"})
        widget(button).setTouchable(!covered);
}

Widget& ZhuoYao::standDemon(const std::string& figure, float bobSeconds) {
    Widget& demon = widget("Panel_yaoguai");
    showImage(demon, "hero", figure);
    demon.stopAllActions();
    demon.setShown(true);
    // sendDemonAway leaves the panel shrunk to a tenth, moved and hidden, so scale, place and
    // visibility are all restored before the bobbing starts.
    demon.setScale(1);
    demon.setPosition(kDemonPlace);
    bobForever(demon, bobSeconds);
    return demon;
}

void ZhuoYao::sendDemonAway() {
    // run ends the endless bobbing first, which would otherwise add its own movement to the
    // flight.
    run(widget("Panel_yaoguai"),
        {act::spawn({act::scaleTo(kSlideSeconds, 0.1f), act::moveBy(kSlideSeconds, {200, 200})}),
         act::hide()});
}

void ZhuoYao::playCapture() {
    // Loaded before addFlash, which asks for its frames by name.
    resources_.load("zhuoyao/zhuoyao.plist");
    // A clone flies, so the panel itself can be hidden at once and be used again for the next
    // demon.
    flyIntoGourd(*add(widget("Panel_yaoguai/hero").clone()));
    setShown("Panel_yaoguai", false);
    addSwallowingGourd(*this);
    addFlash(*this);
}

}  // namespace tarno
