/*
 * Opens the settings popup on an otherwise empty scene and works it by taps. The switch tests
 * compare the stored settings, the audio volumes and the button pictures after each tap, and the
 * last test follows the way from the about page back to closing. The sound state is global and
 * outlives a popup, so the switch tests set it before they open one.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "hub/GameSettingLayer.h"
#include "hub/SoundSwitches.h"
#include "kit/Screen.h"
#include "tests/support/GameStage.h"

namespace tarno {
namespace {

class Settings : public support::GameStage {
protected:
    Settings() { role().setUserNick("Pilgrim"); }
    // The fixture is destroyed after a failed test too, so a switch left off does not carry over
    // into the next test.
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
        // Starting from off shows that the popup reads the kept state as it opens, rather than
        // starting with the picture for on.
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
        // Clears the popup away before the next round, which would otherwise find two widgets of
        // each name.
        scene().removeAllChildren();
    }
}

TEST_F(Settings, EachSwitchTurnsItsOwnSoundAndLeavesTheOtherAlone) {
    // What each tap leaves: the two stored keys, the two volumes and the two pictures.
    const auto state = [] {
        return std::tuple(engine::Settings::instance().getBool("backgroundmusic", true),
                          engine::Settings::instance().getBool("effectmusic", true), audio::getMusicVolume(),
                          audio::getEffectsVolume(), pictureOf("bnt_music"), pictureOf("btn_effect"));
    };
    const std::string musicOn = "setting/btn_music_open.png", musicOff = "setting/btn_music_close.png";
    const std::string effectsOn = "setting/btn_effect_open.png", effectsOff = "setting/btn_effect_close.png";
    SoundSwitches::setMusic(true);
    SoundSwitches::setEffects(true);
    open();
    // Builds the full expected state from the two switches: on means a volume of 0.5 and off means
    // 0. Comparing everything at once also catches a tap that disturbs the other sound.
    const auto shows = [&](bool music, bool effects) {
        return std::tuple(music, effects, music ? 0.5f : 0.f, effects ? 0.5f : 0.f,
                          music ? musicOn : musicOff, effects ? effectsOn : effectsOff);
    };
    // Each switch is turned with the other one on and with it off.
    const std::tuple<const char*, bool, bool> taps[] = {
        {"btn_effect", true, false}, {"bnt_music", false, false}, {"btn_effect", false, true},
        {"bnt_music", true, true},   {"bnt_music", false, true},  {"btn_effect", false, false},
        {"bnt_music", true, false},  {"btn_effect", true, true},
    };
    // The flags in a row are the state after its tap, and each row starts from the one before.
    // From both on, the first tap leaves only the music on and the second leaves both off, so the
    // rows cannot be reordered on their own.
    for (const auto& [button, music, effects] : taps) {
        tapOn(button);
        EXPECT_EQ(state(), shows(music, effects))
            << button << " to music " << music << ", effects " << effects;
    }
}

TEST_F(Settings, TheAboutPageHasToBeLeftBeforeThePopupCloses) {
    open();
    tapOn("btn_about");
    EXPECT_TRUE(isShown("panel_about"));
    EXPECT_FALSE(isShown("panel_setting"));
    tapOn("btn_close");
    // The popup is the only child of the scene, so a scene with children means that it is still
    // open, and an empty one at the end that it has gone.
    EXPECT_FALSE(scene().getChildren().empty()) << "closed from the about page";
    tapOn("btn_zhan");
    EXPECT_TRUE(isShown("panel_setting"));
    tapOn("btn_close");
    run(0.1f);
    EXPECT_TRUE(scene().getChildren().empty());
}

}  // namespace
}  // namespace tarno
