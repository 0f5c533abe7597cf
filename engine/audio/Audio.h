#pragma once

#include <string>

/// One tune and many sounds, each kind with its own volume. Until `open` has found a device all is
/// silent, but behaves alike and still reports missing files.
namespace engine::audio {

bool open();
void close();

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop = true);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// The tune that is playing or paused; empty when there is none.
const std::string& currentMusic();
bool isMusicPlaying();
/// From 0 to 1.
void setMusicVolume(float volume);
float getMusicVolume();

void preloadEffect(const std::string& file);
void playEffect(const std::string& file);
void stopEffects();
/// The sound that was asked for last.
const std::string& lastEffect();
void setEffectsVolume(float volume);
float getEffectsVolume();

}  // namespace engine::audio
