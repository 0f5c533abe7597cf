#include <gmock/gmock.h>

#include "hub/GameSettingLayer.h"
#include "hub/SoundSwitches.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"

namespace tarno {
namespace {

class Settings : public support::GameStage {
protected:
    Settings() { role().setUserNick("Pilgrim"); }
    ~Settings() override {
        SoundSwitches::setMusic(true);
        SoundSwitches::setEffects(true);
    }

    static GameSettingLayer* open() {
        GameSettingLayer* settings = scene().add(GameSettingLayer::create());
        run(0.5f);
        return settings;
    }
    static std::string pictureOf(std::string_view button) {
        return widgetIn<ImageView>(scene(), button).getImage();
    }
    static bool isShown(std::string_view path) { return widgetIn(scene(), path).isDrawn(); }
};

TEST_F(Settings, EachSwitchShowsAndKeepsItsStateAndTurnsWithATap) {
    const struct {
        const char* button;
        bool (*isOn)();
        void (*set)(bool);
        const char* on;
        const char* off;
    } switches[] = {
        {"bnt_music", SoundSwitches::isMusicOn, SoundSwitches::setMusic, "setting/btn_music_open.png",
         "setting/btn_music_close.png"},
        {"btn_effect", SoundSwitches::areEffectsOn, SoundSwitches::setEffects, "setting/btn_effect_open.png",
         "setting/btn_effect_close.png"},
    };
    for (const auto& toggle : switches) {
        SCOPED_TRACE(toggle.button);
        toggle.set(false);
        open();
        EXPECT_EQ(shownText("label_role_name"), "Pilgrim");
        EXPECT_EQ(pictureOf(toggle.button), toggle.off);
        tapOn(toggle.button);
        EXPECT_TRUE(toggle.isOn());
        EXPECT_EQ(pictureOf(toggle.button), toggle.on);
        tapOn(toggle.button);
        EXPECT_FALSE(toggle.isOn());
        EXPECT_EQ(pictureOf(toggle.button), toggle.off);
        scene().removeAllChildren();
    }
}

TEST_F(Settings, TheAboutPageHasToBeLeftBeforeThePopupCloses) {
    open();
    tapOn("btn_about");
    EXPECT_TRUE(isShown("panel_about"));
    EXPECT_FALSE(isShown("panel_setting"));
    tapOn("btn_close");
    EXPECT_FALSE(scene().getChildren().empty()) << "closed from the about page";
    tapOn("btn_zhan");
    EXPECT_TRUE(isShown("panel_setting"));
    tapOn("btn_close");
    run(0.1f);
    EXPECT_TRUE(scene().getChildren().empty());
}

}  // namespace
}  // namespace tarno
