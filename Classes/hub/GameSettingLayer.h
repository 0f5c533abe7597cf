#pragma once

#include "kit/BaseLayer.h"

namespace tarno {

/// The settings popup: the sound switches, the announcements, gift codes, the about page and the way out.
class GameSettingLayer : public BaseLayer {
    CREATABLE(GameSettingLayer);

private:
    void initView() override;
    void showSwitches();
    void toggleMusic();
    void toggleEffects();
    void showAbout(bool shown);
    void openAnnouncements();
    void openGiftCode();
};

}  // namespace tarno
