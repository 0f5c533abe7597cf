/*
 * Plays the defeat show as a chain whose stages start one another from a closing callback: logo,
 * cloud, storm and title, hint, tips, button. initView() hides the later pieces and starts the
 * logo; the stages then reveal them, so a stage whose callback is dropped leaves the OK button
 * hidden.
 */
#include "fight/result/FailDialog.h"

#include "engine/anim/Armature.h"
#include "fight/PKConstant.h"
#include "kit/Screen.h"
#include "util/MyLog.h"

namespace tarno {
using namespace act;
using PKConstant::beats;

namespace {
constexpr float kTitleRise = 145;
constexpr float kRisenTitleScale = 0.7f;
constexpr Vec2 kCloudDrift{50, 0};
constexpr Vec2 kRainPlace{90, 50};
constexpr float kTipSlide = 100;
}  // namespace

void FailDialog::initView() {
    loadLayout("fightFail.csb");
    for (const char* name : {"cloudImageView", "hintImageView", "strongPanel", "btnPanel"})
        widget(name).setVisible(false);
    addButton("okButton", [this] { closeWith(getOkCallback()); });
    addButton("replayButton", [this] { closeWith(getCancelCallback()); });

    Widget& title = widget("titlePanel");
    // Lowered by the same distance that showStorm() later lifts it, so the title ends at its
    // layout height.
    title.setPositionY(title.getPositionY() - kTitleRise);
    widget("logoImageView")
        .runAction(sequence({scaleTo(0, 0.3f), scaleTo(beats(5), 1.2f), scaleTo(beats(5), 1),
                             call([this] { showCloud(); })}));
    music().playFightFaildEffect();
}

void FailDialog::addButton(std::string_view name, std::function<void()> action) {
    Widget& button = widget(name);
    button.setShown(false);
    whenTapped(button, [&button, action = std::move(action)] {
        // Switched off before the action runs, so a second tap cannot close the dialog twice.
        button.setTouchable(false);
        action();
    });
}

void FailDialog::showCloud() {
    // Jumps 50 to the left while still hidden, then drifts back, which ends the cloud at its
    // layout position.
    widget("cloudImageView")
        .runAction(
            sequence({moveBy(0, kCloudDrift * -1), show(),
                      eased(spawn({fadeIn(beats(15)), moveBy(beats(15), kCloudDrift)}), ease::exponentialOut),
                      call([this] { showStorm(); })}));
}

void FailDialog::showStorm() {
    Widget& title = widget("titlePanel");
    Armature* rain =
        title.add(Armature::create("rainAnimation", "fightFail/rainAnimation.ExportJson"), kRainPlace);
    rain->setAnchor(anchors::kCenter);
    // The lightning plays first; whenever a movement ends, the handler starts the rain, which
    // therefore repeats.
    rain->setOnComplete([rain](const std::string& movement) {
        MyLog::d("rain movement %s ends", movement);
        rain->play("rainAnim");
        MyLog::d("rain movement rainAnim starts");
    });
    rain->play("lightningAnim");
    MyLog::d("rain movement lightningAnim starts");
    title.runAction(sequence(
        {delay(beats(20)), makeTitleRise(kTitleRise, kRisenTitleScale), call([this] { showHint(); })}));
}

void FailDialog::showHint() {
    widget("hintImageView").runAction(sequence({show(), fadeIn(beats(10)), call([this] { showTips(); })}));
}

void FailDialog::showTips() {
    Widget& row = widget("strongPanel");
    row.setVisible(true);
    slideIn({row.getChildren().begin(), row.getChildren().end()}, kTipSlide, [this] { showButton(); });
}

void FailDialog::showButton() {
    // Speed returns to normal before the button fades in, and taps no longer count as hurrying.
    endAnimation();
    setShown("btnPanel", true);
    setShown("okButton", true);
    widget("okButton").runAction(fadeIn(beats(10)));
}

}  // namespace tarno
