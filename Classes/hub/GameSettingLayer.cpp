/*
 * Runs the settings popup, whose switches and about page share one layout. The state of the
 * switches lives in SoundSwitches and not in the layer: a toggle writes the new value there, and
 * showSwitches reads it back to choose the pictures. The toggles and the announcements also report
 * to the analytics.
 */
#include "hub/GameSettingLayer.h"

#include "MainLogic.h"
#include "analytics/DataEyeHelper.h"
#include "hub/SoundSwitches.h"
#include "kit/Screen.h"
#include "shop/CdkDialog.h"
#include "social/gonggaoDlg.h"

namespace tarno {
namespace {

void reportOption(std::string_view label) {
    DataEyeHelper::getInstance()->onEventOfDCEvent(DataEyeConstant::EVENT_SET_OPTION, label);
}

}  // namespace

void GameSettingLayer::initView() {
    loadLayout("setting.csb");
    setText("label_role_name", role().getName());
    // With no server selected, the label keeps the text of the layout.
    if (const Serverlist* server = MainLogic::GetInstance()->getSelectedServer())
        setText("label_server", server->getServerName());
    onTap("btn_close", [this] { removeMe(); });
    onTap("bnt_music", [this] { toggleMusic(); });
    onTap("btn_effect", [this] { toggleEffects(); });
    onTap("btn_gonggao", [this] { openAnnouncements(); });
    onTap("btn_about", [this] { showAbout(true); });
    onTap("btn_zhan", [this] { showAbout(false); });
    onTap("btn_cdk", [this] { openGiftCode(); });
    onTap("btn_exit", [] {
        // Leaving is left to the screen on top, which treats it as a press of the back key.
        if (TopLayer::sCurrTopLayer) TopLayer::sCurrTopLayer->onBackKey();
    });
    showAbout(false);
    showSwitches();
    popIn();
}

void GameSettingLayer::showSwitches() {
    setImage("bnt_music",
             SoundSwitches::isMusicOn() ? "setting/btn_music_open.png" : "setting/btn_music_close.png");
    setImage("btn_effect",
             SoundSwitches::areEffectsOn() ? "setting/btn_effect_open.png" : "setting/btn_effect_close.png");
}

void GameSettingLayer::toggleMusic() {
    const bool on = !SoundSwitches::isMusicOn();
    SoundSwitches::setMusic(on);
    // Comes after the switch is written, so the music starts with it already on.
    if (on) music().playMainBgMusic();
    showSwitches();
    reportOption(on ? "open music" : "close music");
}

void GameSettingLayer::toggleEffects() {
    const bool on = !SoundSwitches::areEffectsOn();
    SoundSwitches::setEffects(on);
    showSwitches();
    reportOption(on ? "open effect" : "close effect");
}

void GameSettingLayer::showAbout(bool shown) {
    setShown("panel_about", shown);
    setShown("panel_setting", !shown);
    // The close button is dead on the about page; btn_zhan leads back first.
    widget("btn_close").setTouchable(!shown);
}

void GameSettingLayer::openAnnouncements() {
    addChild(gonggaoDlg::create());
    reportOption("gongGao");
}

void GameSettingLayer::openGiftCode() {
    // The flag lives in MainLogic, so a dialog tracked there is not opened a second time.
    PopupFlag& flag = MainLogic::GetInstance()->cdkDialogOpen;
    if (!flag.isOpen()) addChild(flag.track(CdkDialog::create()));
}

}  // namespace tarno
