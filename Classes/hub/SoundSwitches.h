#pragma once

/// The player's two sound switches: each is a setting, and the volume that goes with it.
namespace tarno::SoundSwitches {

bool isMusicOn();
void setMusic(bool on);
bool areEffectsOn();
void setEffects(bool on);

}  // namespace tarno::SoundSwitches
