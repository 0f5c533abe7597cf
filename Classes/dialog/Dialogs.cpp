/*
 * Builds the general-purpose dialogs that ask a question or give a notice. The `initView` of each
 * kind hands its layout, the name of its text label and its cancelling buttons to `build`, which
 * routes the taps into `answer`. `answer` then closes the dialog and runs the chosen callback.
 * `showNotice` and `askToConfirm` create the dialog, give it its OK callback and add it to the
 * parent.
 */
#include "dialog/Dialogs.h"

#include "kit/Screen.h"

namespace tarno {
namespace {

// Above every popup of a screen, and below the tutorial.
constexpr int kConfirmationZ = 1500;

OperaHintDialog* addOperaHint(Node& parent, std::string text, bool twoButtons, std::function<void()> onOk) {
    OperaHintDialog* dialog = OperaHintDialog::create(std::move(text), twoButtons);
    dialog->setOkCallback(std::move(onOk));
    parent.addChild(dialog, kConfirmationZ);
    return dialog;
}

}  // namespace

void ChoiceDialog::build(const std::string& layout, std::string_view label,
                         std::initializer_list<std::string_view> cancelButtons) {
    loadLayout(layout);
    setText(label, text_);
    // The lambdas read the callback members at the tap, so a callback set after `build` still
    // counts.
    onGuidedTap("okButton", [this] { answer(mOkCallback); });
    for (const auto button : cancelButtons) onTap(button, [this] { answer(mCancelCallback); });
    playPanelSounds();
}

// Takes the callback by value, because both members are emptied before it runs. A second tap
// during the closing finds nothing to call, and an unset callback simply closes the dialog.
void ChoiceDialog::answer(std::function<void()> callback) {
    mOkCallback = mCancelCallback = {};
    close();
    if (callback) callback();
}

void ChoiceDialog::keepOnlyOkButton(float x) {
    setShown("cancelButton", false);
    widget("okButton").setPositionX(x);
}

void ChoiceDialog::setLayoutShown(bool shown) {
    getSceneLayer()->setVisible(shown);
    getSceneLayout()->setEnabled(shown);
}

// The backdrop may be absent, but `uiPanel` must exist. Its sequence alone ends in the removal, so
// the dialog is removed once, after both have risen 400 units in 3 seconds.
void ChoiceDialog::movetoDisappear() {
    const auto rise = [] { return act::moveBy(3, {0, 400}); };
    if (Widget* back = findWidget(*this, "bgPanel")) back->runAction(rise());
    widget("uiPanel").runAction(act::sequence({rise(), act::call([this] { Disappear(); })}));
}

void OperaHintDialog::initView() {
    constexpr float kLoneButtonX = 171;
    build("operaHintDialog.csb", "contentLabel", {"cancelButton", "closeButton"});
    if (!twoButtons_) keepOnlyOkButton(kLoneButtonX);
    // Above lists and maps, which take touches before an ordinary dialog does.
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    setGuideWindow(GuideWindow::Confirmation);
    popIn();
}

void OperaHintDialog::showBuyTiLiNum(int count) {
    constexpr float kRaisedTextY = 170;
    widget("contentLabel").setPositionY(kRaisedTextY);
    widget("buyNum").setVisible(true);
    setText("buyNum", count);
}

void HintDialog::initView() {
    build("hintDialog.csb", "operaContentLabel", {"closeButton"});
    setText("operaTypeLabel", title_);
}

void SimpleDialog::initView() {
    build("simpleDialog.csb", "singleLabel", {"cancelButton"});
    if (!twoButtons_) initOneButton();
}

void SimpleDialog::initOneButton() {
    constexpr float kLoneButtonX = 168;
    keepOnlyOkButton(kLoneButtonX);
    setImage("okButton", "common/chongxinlianjie_btn.png");
}

OperaHintDialog* showNotice(Node& parent, std::string text, std::function<void()> onOk) {
    return addOperaHint(parent, std::move(text), false, std::move(onOk));
}

OperaHintDialog* askToConfirm(Node& parent, std::string text, std::function<void()> onOk) {
    return addOperaHint(parent, std::move(text), true, std::move(onOk));
}

}  // namespace tarno
