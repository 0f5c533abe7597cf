/*
 * Runs the shared pacing of the result dialogs: taps speed up the global scheduler until
 * endAnimation() resets it, and rows of nodes slide in with staggered starts.
 */
#include "fight/result/ResultDialog.h"

#include "fight/PKConstant.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {
constexpr int kHurryPriority = -128;
constexpr float kHurryPerTap = 3;
}  // namespace

ResultDialog::ResultDialog(FightJieSuanBean* bean) : bean_(bean) {
    enableTouch(kHurryPriority);
}

bool ResultDialog::touchBegan(const Touch&) {
    if (animationDone_) return false;
    // timeScale_ starts at 0, so the first tap gives triple speed and the second sixfold.
    Scheduler::instance().setTimeScale(timeScale_ += kHurryPerTap);
    return true;
}

void ResultDialog::endAnimation() {
    animationDone_ = true;
    Scheduler::instance().setTimeScale(1);
}

void ResultDialog::slideIn(const std::vector<Node*>& nodes, float distance, std::function<void()> next) {
    if (nodes.empty()) return next();
    float wait = 0;
    // Starts lie three beats apart and each slide lasts twelve, so neighbours overlap; only the
    // last node carries next, which thus runs when the whole row has arrived.
    for (Node* node : nodes) {
        node->setFadesChildren(true);
        node->runAction(sequence(
            {hide(), delay(wait), show(), moveBy(0, {-distance, 0}),
             eased(spawn({fadeIn(beats(12)), moveBy(beats(12), {distance, 0})}), ease::exponentialOut),
             node == nodes.back() ? call(next) : delay(0)}));
        wait += beats(3);
    }
}

Action* ResultDialog::makeTitleRise(float height, float scale) {
    return eased(spawn({moveBy(beats(20), {0, height}), scaleTo(beats(20), scale)}), ease::exponentialOut);
}

void ResultDialog::closeWith(const std::function<void()>& callback) {
    close();
    if (callback) callback();
}

}  // namespace tarno
