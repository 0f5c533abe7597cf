/*
 * Runs scenes, touches, timers, actions and armatures over simulated time and compares what they
 * report with a list in order. Nodes and callbacks append strings to `events`, which belongs to
 * the fixture; a test clears it once its set-up has reported, moves time on with `run`, and checks
 * the whole list, so an extra or misplaced event fails as well as an absent one. Where the length
 * of a frame matters, `run` is given a step, and some tests repeat the same story with fine and
 * coarse ones.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/action/Actions.h"
#include "engine/anim/Armature.h"
#include "engine/core/Parse.h"
#include "tests/support/Stage.h"
#include "tests/support/Support.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Events = std::vector<std::string>;

/// Writes down what happens to it.
class Witness : public Layer {
    CREATABLE(Witness);

public:
    // Keeps a reference to the list, which therefore has to outlive the node.
    Witness(std::string name, Events& events) : events_(events) { setName(std::move(name)); }
    void onEnter() override { Layer::onEnter(), note("enter"); }
    void onEnterTransitionDidFinish() override { Layer::onEnterTransitionDidFinish(), note("arrived"); }
    void onExit() override { Layer::onExit(), note("exit"); }
    bool touchBegan(const Touch&) override { return note("began"), claims; }
    void touchEnded(const Touch&) override { note("ended"); }
    bool claims = true;

private:
    void note(const std::string& event) { events_.push_back(getName() + " " + event); }
    Events& events_;
};

/// Has another thread hand something over as it enters, and waits until that has been done.
class HandsOverOnEntering : public Layer {
    CREATABLE(HandsOverOnEntering);

public:
    explicit HandsOverOnEntering(Events& events) : events_(events) {}
    void onEnter() override {
        Layer::onEnter();
        // Joining the thread makes sure that the hand-over is posted before `onEnter` returns. The
        // posted function refers to the list itself and not to this node.
        std::thread([&events = events_] {
            postToMainThread([&events] { events.push_back("handed on"); });
        }).join();
    }

private:
    Events& events_;
};

class SceneTest : public support::Stage {
protected:
    // Members are destroyed before the base class, so the director is reset here, while `events`
    // still exists for the nodes that write to it.
    ~SceneTest() override { director().reset(); }
    Scene* fadingTo(const std::string& name) {
        Scene* next = Scene::with(Witness::create(name, events));
        next->setFadeIn(0.5f);
        return next;
    }
    Events events;
};

TEST_F(SceneTest, InAFadeTheNewSceneEntersFirstAndArrivesAfterTheOldHasLeft) {
    scene().add(Witness::create("old", events))->enableTouch();
    events.clear();
    // Replacing twice before a frame has run leaves the last request standing, and `overruled`
    // reports nothing.
    director().replaceScene(fadingTo("overruled"));
    director().replaceScene(fadingTo("new"));
    EXPECT_THAT(events, ElementsAre());
    run(0.25f);
    // Half-way through the fade of 0.5 seconds. The old scene's witness takes touches, yet no "old
    // began" may appear.
    tap(kScreenCenter);
    scene().addChild(Witness::create("late", events));
    run(0.5f);
    EXPECT_THAT(events, ElementsAre("new enter", "late enter", "late arrived", "old exit", "new arrived"));
}

// As the reply to a request sent on entering that comes before the frame gets to its network pump.
TEST_F(SceneTest, WhatAnotherThreadHandsOverWhileAFrameRunsWaitsForTheNextFrame) {
    director().replaceScene(Scene::with(HandsOverOnEntering::create(events)));
    run(kFrame);
    EXPECT_THAT(events, ElementsAre());
    run(kFrame);
    EXPECT_THAT(events, ElementsAre("handed on"));
}

TEST_F(SceneTest, TouchesGoByPriorityThenToTheLatestAndOnlyClaimersHearTheEnd) {
    const auto add = [&](const std::string& name, int priority, bool claims, bool swallows) {
        Witness* witness = scene().add(Witness::create(name, events), {}, priority);
        witness->claims = claims;
        witness->enableTouch(priority, swallows);
        return witness;
    };
    add("hidden below", 0, true, false);
    add("swallower", 0, true, true);
    add("uninterested", -1, false, true);
    add("raised", 5, true, false)->setTouchPriority(-2);
    events.clear();
    // Lower numbers hear a touch first, and `raised` counts by its new -2. `uninterested` would
    // swallow but does not claim, so the touch passes on; at 0 the later `swallower` comes before
    // `hidden below` and keeps the touch from it.
    tap(kScreenCenter);
    EXPECT_THAT(events, ElementsAre("raised began", "uninterested began", "swallower began", "raised ended",
                                    "swallower ended"));
}

TEST_F(SceneTest, ACallbackMayRemoveItsOwnNodeAndWhatFollowsIsStopped) {
    const WeakRef<Node> node = scene().add(Node::create());
    const auto leave = [&] {
        node->removeFromParent();
        // The node has just left its parent from within its own action and must still be alive for
        // this. Once the callback is over nothing holds it, so the weak reference ends up empty.
        node->setTag(1);
        events.push_back("left");
    };
    node->runAction(
        act::sequence({act::delay(0.1f), act::call(leave), act::call([&] { events.push_back("ghost"); })}));
    node->scheduleOnce(0.2f, [&] { events.push_back("late timer"); });
    run(1, 0.05f);
    EXPECT_THAT(events, ElementsAre("left"));
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, ActionsEndExactlyAddUpAndLoseNoStepInALongFrame) {
    for (const float step : {1.f / 240, 1.f / 60, 0.25f}) {
        Node* node = scene().add(Node::create(), {10, 10});
        int laps = 0;
        // 0.37 seconds is a multiple of none of the steps, so the last frame overshoots and the
        // move still has to stop at 110. The jump runs at the same time and adds its 50 to the 10
        // in y.
        node->runAction(act::moveTo(0.37f, {110, 10}));
        node->runAction(act::eased(act::jumpBy(0.6f, {0, 50}, 80, 2), ease::exponentialOut));
        // Fifty laps of 0.01 seconds: a frame of 0.25 holds 25 of them, and none may be dropped.
        // 50 times 9 makes the rotation of 450.
        node->runAction(
            act::repeat(act::sequence({act::rotateBy(0.01f, 9), act::call([&] { ++laps; })}), 50));
        run(1, step);
        EXPECT_NEAR(node->getPositionX(), 110, 0.01f) << step;
        EXPECT_NEAR(node->getPositionY(), 60, 0.01f) << step;
        EXPECT_EQ(node->getRotation(), 450) << step;
        EXPECT_EQ(laps, 50) << step;
        EXPECT_EQ(node->getActionCount(), 0u) << step;
    }
}

TEST_F(SceneTest, APopInBegunByATimerIsSmallBeforeItsFirstDraw) {
    Node* dialog = nullptr;
    scene().scheduleOnce(0, [&] {
        dialog = scene().add(Node::create());
        // A step of no length has to take effect in the frame that starts it, or the node would be
        // drawn once at full size.
        dialog->runAction(act::sequence({act::scaleTo(0, 0.2f), act::scaleTo(0.15f, 1)}));
    });
    run(kFrame);
    EXPECT_EQ(dialog->getScaleX(), 0.2f);
}

TEST_F(SceneTest, TimersAndActionsWaitOffStageAndWhilePausedButNotWhileHidden) {
    const RefPtr<Node> node = Node::create();
    // The move covers 10 a second. Of the four runs of one second just the one on stage may count,
    // although the node is hidden in it; the others find it off stage, paused or removed.
    node->runAction(act::moveBy(10, {100, 0}));
    node->setVisible(false);
    run(1);
    scene().addChild(node);
    run(kFrame);
    run(1);
    node->pause();
    run(1);
    node->resume();
    node->removeFromParent(false);
    run(1);
    EXPECT_NEAR(node->getPositionX(), 10, 0.01f);
}

class ArmatureTest : public SceneTest {
protected:
    ArmatureTest() {
        folder.write("blow.json", R"({"armatures": [{"name": "blow", "movements": [
            {"name": "strike", "duration": 0.2, "events": [{"t": 0, "name": "a"}, {"t": 0.01, "name": "b"}, {"t": 0.2, "name": "c"}]},
            {"name": "idle", "duration": 0.1, "loop": true, "events": [{"t": 0.05, "name": "tick"}]}]}]})");
    }
    // The cache outlives the fixture and would keep what it has read under this name.
    ~ArmatureTest() override { ArmatureCache::instance().remove("blow.json"); }
    Armature* playing(const std::string& movement) {
        Armature* armature = scene().add(Armature::create("blow", "blow.json"));
        armature->setOnFrameEvent([this](const std::string& name) { events.push_back(name); });
        armature->setOnComplete([this](const std::string& name) { events.push_back(name + " done"); });
        armature->play(movement);
        return armature;
    }
    support::ScratchFolder folder;
    support::CapturedLog log;
};

TEST_F(ArmatureTest, EventsFireOnceInOrderBeforeCompletionAtAnyStep) {
    for (const float step : {1.f / 240, 0.25f}) {
        events.clear();
        Armature* armature = playing("strike");
        // Neither stopping the node's actions nor moving it to another parent may disturb a
        // movement that is already playing.
        armature->stopAllActions();
        scene().add(Node::create())->addChild(armature);
        // With a step of 0.25 the whole strike of 0.2 seconds falls into one frame, and all three
        // events, the last at its very end, have to come before the completion.
        run(1, step);
        EXPECT_THAT(events, ElementsAre("a", "b", "c", "strike done")) << step;
    }
    events.clear();
    playing("idle");
    run(1, 0.25f);
    // One second holds ten laps of 0.1, two and a half in each frame.
    EXPECT_EQ(events, Events(10, "tick"));
}

TEST_F(ArmatureTest, AnEventMayRemoveTheArmatureAndMissingArtStillCompletes) {
    Armature* armature = playing("strike");
    armature->setOnFrameEvent([&](const std::string& name) {
        events.push_back(name);
        // Removal from within the first event cuts off `b`, `c` and the completion, though they
        // are due in the same frame.
        armature->removeFromParent();
    });
    playing("dance");
    run(1, 0.25f);
    EXPECT_THAT(events, ElementsAre("a", "dance done"));
    EXPECT_THAT(log.faults, ElementsAre(HasSubstr("dance")));
}

TEST_F(ArmatureTest, BackgroundLoadsCompleteOnceAlsoForMissingAndDamagedFiles) {
    folder.write("cut.json", "{\"armatures\":\n [");
    folder.write(
        "ring.json",
        R"({"armatures": [{"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]}]})");
    std::string chain = R"({"armatures": [{"bones": [{"name": "0"})";
    // Each bone hangs on the one before it, so every parent exists and the chain is refused for
    // its depth alone.
    for (int bone = 1; bone <= kMostNesting + 1; ++bone)
        chain += fmt::format(R"(, {{"name": "{}", "parent": "{}"}})", bone, bone - 1);
    folder.write("chain.json", chain + "]}]}");
    folder.write("far.json", R"({"armatures": [{"bones": [{"name": "a", "picture": 1e30}]}]})");
    folder.write("noise.png", "not a picture");
    int done = 0;
    for (const char* file :
         {"none.json", "cut.json", "ring.json", "chain.json", "far.json", "blow.json", "blow.json"}) {
        ArmatureCache::instance().loadAsync(file, [&] { ++done; });
    }
    TextureCache::instance().loadAsync("noise.png", [&] { ++done; });
    // While a file still has to be read, nothing may be called back from within `loadAsync`. The
    // seven armature requests and the picture then make 8, failed or not. Once `blow.json` is
    // cached, the ninth callback comes at once.
    EXPECT_EQ(done, 0);
    run(0.1f);
    EXPECT_EQ(done, 8);
    EXPECT_THAT(log.faults,
                ElementsAre(HasSubstr("none.json"), HasSubstr("cut.json:2"), HasSubstr("ring.json"),
                            HasSubstr("chain.json: bones nested more than"),
                            HasSubstr("far.json: \"picture\" is out of range"), HasSubstr("noise.png")));
    ArmatureCache::instance().loadAsync("blow.json", [&] { ++done; });
    EXPECT_EQ(done, 9);
}

}  // namespace
}  // namespace engine
