/*
 * Builds two small dialogs from their layouts, both taking touches at the priority above lists: a
 * tip that wraps a text or a ready-made node, and a popup that closes itself on its button.
 */
#include "activity/campaign/CampaignTips.h"

#include "kit/Screen.h"

namespace tarno {
namespace {
constexpr float kTipFontSize = 20;
constexpr float kLoneButtonX = 170;
}  // namespace

anthorNewTipDlg::anthorNewTipDlg(const std::string& text)
    : anthorNewTipDlg(Label::create(text, kTipFontSize)) {}

anthorNewTipDlg::anthorNewTipDlg(Node* content) {
    addChild(TouchGroup::create(readLayout("simpleDialog.csb"), kAboveListsPriority));
    // The label is blanked and serves only as the parent that places the content.
    showText(*this, "singleLabel", " ");
    widgetIn(*this, "singleLabel").addChild(content);
    widgetIn(*this, "cancelButton").setEnabled(false);

    Widget& ok = widgetIn(*this, "okButton");
    ok.setPositionX(kLoneButtonX);
    whenTapped(ok, [this] {
        // Runs before the removal, which may destroy the dialog and the callback with it.
        if (mCloseCallBack) mCloseCallBack();
        removeFromParent();
    });
    Widget& panel = widgetIn(*this, "uiPanel");
    panel.setAnchor({0.5f, 0.5f});
    panel.setPosition(kScreenCenter);
    popInNode(panel);
}

void anthorNewTipDlg::show() {
    Director::instance().getRunningScene()->addChild(this);
}

void RaidOutOf::initView() {
    loadLayout("raid_popup_outof.csb");
    getSceneLayer()->setTouchPriority(kAboveListsPriority);
    widget("confirm_btn").setOnTouch([this](Widget&, TouchEvent event) {
        if (event == TouchEvent::Ended) removeMe();
    });
}

}  // namespace tarno
