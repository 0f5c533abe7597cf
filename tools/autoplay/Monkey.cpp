/*
 * Plays at random through a Driver: each step acts, lets some game time pass, and then checks that
 * the game has not stayed on one screen too long. Targets come from the nodes drawn at that
 * moment. The random choices follow from a single number drawn from the engine's generator, which
 * the Driver seeds.
 */
#include "tools/autoplay/Monkey.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/ui/TextField.h"
#include "kit/BaseLayer.h"
#include "tools/autoplay/Finder.h"

namespace autoplay {
using namespace tarno;
namespace {

constexpr int kMostStepsOnOneScreen = 4000;
constexpr int kStepsBetweenDraws = 40;
constexpr const char* kTexts[] = {"Wukong", "孙悟空", "%s%n%d",
                                  "<a>&\"", " ",      "0123456789012345678901234567890123456789"};

class Monkey {
public:
    // Having its own generator, the monkey takes no further numbers from the one the engine
    // shares.
    explicit Monkey(Driver& driver) : driver_(driver), random_(rng::next()) {}

    void step() {
        act();
        // One step in eight waits a full second, the others 0 to 11 frames.
        driver_.wait(below(8) == 0 ? 1 : below(12) * Driver::kFrame);
        // Frames of an unwatched run do not draw, so the drawing code is exercised here.
        if (++steps_ % kStepsBetweenDraws == 0) driver_.draw();
        checkProgress();
    }

private:
    // The limit must not be 0, which is why anyTarget checks for an empty list before picking.
    int below(size_t limit) { return static_cast<int>(random_() % limit); }
    Vec2 anyPoint() { return {below(kScreenSize.width), below(kScreenSize.height)}; }

    /// The centre of a widget that a touch would reach first in its group, else any point.
    Vec2 anyTarget() {
        // Filled from back to front, which the pick below relies on: it takes the greater of two
        // random places, so of two targets the front one is chosen three times in four.
        std::vector<Vec2> targets;
        for (Node* node : shownNodes()) {
            const auto* widget = dynamic_cast<Widget*>(node);
            const Vec2 center = node->getWorldBox().center();
            const bool isTarget = widget ? widget->isTouchable() : node->isTouchEnabled();
            if (isTarget && node->hits(center) && Rect({}, kScreenSize).contains(center))
                targets.push_back(center);
        }
        // Those drawn last are most likely not covered, so they are favoured.
        return targets.empty() ? anyPoint() : targets[std::max(below(targets.size()), below(targets.size()))];
    }

    void act() {
        Director& director = Director::instance();
        const Scene* scene = director.getRunningScene();
        // An open exit dialog is met with the back key alone, so no random tap lands on its
        // buttons.
        if (scene && scene->getChildByTag(TopLayer::kExitDialogTag)) return director.pressBack();
        if (TextField* field = TextField::focused(); field && below(2) == 0)
            return field->insert(kTexts[below(std::size(kTexts))]);

        // Out of 100: 70 taps on a target, 18 anywhere, 9 drags of 1 to 10 frames, 2 shakes and 1
        // back key.
        const int choice = below(100);
        if (choice < 70) return driver_.tap(anyTarget());
        if (choice < 88) return driver_.tap(anyPoint());
        if (choice < 97) {
            const Vec2 from = anyTarget();
            const Vec2 to = anyPoint();
            return driver_.drag(from, to, 1 + below(10));
        }
        choice < 99 ? driver_.session().host().shake() : director.pressBack();
    }

    // The count starts again whenever the top layer changes, so the failure comes at the 4001st
    // step after the last change.
    void checkProgress() {
        if (screen_.get() != TopLayer::sCurrTopLayer) {
            screen_ = TopLayer::sCurrTopLayer;
            arrivedAt_ = steps_;
        }
        if (steps_ - arrivedAt_ > kMostStepsOnOneScreen) {
            throw Failure(
                fmt::format("{} cannot be left (step {})", screen_ ? classOf(*screen_) : "a scene", steps_));
        }
    }

    Driver& driver_;
    std::mt19937 random_;
    WeakRef<TopLayer> screen_;
    int steps_ = 0;
    int arrivedAt_ = 0;
};

}  // namespace

void runMonkey(Driver& driver, int steps) {
    Monkey monkey(driver);
    for (int step = 0; step < steps; ++step) monkey.step();
}

}  // namespace autoplay
