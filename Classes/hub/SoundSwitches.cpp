/*
 * Keeps the music and effects switches in the settings, where an unset switch counts as on, and
 * applies a change at once.
 */
#include "hub/SoundSwitches.h"

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"

namespace tarno::SoundSwitches {
namespace {

using namespace engine;

// BaseLayer.cpp reads this key through a literal of its own, so change both together.
constexpr const char* kMusicKey = "backgroundmusic";
constexpr const char* kEffectsKey = "effectmusic";
constexpr float kVolume = 0.5f;

}  // namespace

bool isMusicOn() {
    return Settings::instance().getBool(kMusicKey, true);
}

void setMusic(bool on) {
    Settings::instance().setBool(kMusicKey, on);
    audio::setMusicVolume(on ? kVolume : 0);
    // Switching on restores the volume but starts no music.
    if (!on) audio::stopMusic();
}

bool areEffectsOn() {
    return Settings::instance().getBool(kEffectsKey, true);
}

void setEffects(bool on) {
    Settings::instance().setBool(kEffectsKey, on);
    audio::setEffectsVolume(on ? kVolume : 0);
    if (!on) audio::stopEffects();
}

}  // namespace tarno::SoundSwitches
