/*
 * Plays one tune and overlapping effects through SDL_mixer, with everything kept in one shared
 * state. Decoded files stay cached until close. Mixer calls depend on the open flag, while names,
 * pause and volumes are recorded regardless, so the getters answer without a device too.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
// The mixer takes this as every channel when setting a volume or halting, but as the first free
// channel when playing.
constexpr int kAllVoices = -1;
constexpr int kFadeInMilliseconds = 300;

struct State {
    bool open = false;
    std::map<std::string, Mix_Music*> tunes;
    std::map<std::string, Mix_Chunk*> sounds;
    std::string music;
    std::string effect;
    bool paused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
};

State& state() {
    static auto* const instance = new State;
    return *instance;
}

// A file that fails to decode is cached as null, so it is reported once and not tried again before
// close. A missing file is not cached and is reported at each call, even without a device.
template <class Sound>
Sound* load(std::map<std::string, Sound*>& cache, const std::string& file, Sound* (*decode)(const char*)) {
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    const auto path = files::resolve(file);
    if (!path) logging::contentFault(fmt::format("{}: no such sound", file));
    if (!path || !state().open) return nullptr;
    Sound* sound = decode(path->c_str());
    if (!sound) logging::contentFault(fmt::format("{}: {}", file, Mix_GetError()));
    return cache[file] = sound;
}

// The mixer counts in whole steps up to 128, so 0.5 becomes 64.
void applyVolumes() {
    if (!state().open) return;
    Mix_VolumeMusic(state().musicVolume * MIX_MAX_VOLUME);
    Mix_Volume(kAllVoices, state().effectsVolume * MIX_MAX_VOLUME);
}

}  // namespace

bool open() {
    if (state().open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // Giving the subsystem back undoes the step above, so open can be tried again later.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state().open = true;
    Mix_AllocateChannels(kVoices);
    // Volumes may have been set before the device was open and take effect here.
    applyVolumes();
    return true;
}

void close() {
    if (!state().open) return;
    stopMusic();
    stopEffects();
    // Playback has been halted by now, and the mixer must still be open while its sounds are
    // freed.
    for (const auto& tune : state().tunes) Mix_FreeMusic(tune.second);
    for (const auto& sound : state().sounds) Mix_FreeChunk(sound.second);
    // This also resets both volumes to 1 and forgets the last effect.
    state() = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void preloadMusic(const std::string& file) {
    load(state().tunes, file, Mix_LoadMUS);
}

void playMusic(const std::string& file, bool loop) {
    stopMusic();
    // The name is kept even if the file cannot be loaded, so currentMusic tells what was asked
    // for.
    state().music = file;
    if (Mix_Music* tune = load(state().tunes, file, Mix_LoadMUS)) {
        // The mixer takes -1 as endless and 1 as a single pass.
        Mix_FadeInMusic(tune, loop ? -1 : 1, kFadeInMilliseconds);
    }
}

void stopMusic() {
    state().music.clear();
    state().paused = false;
    if (state().open) Mix_HaltMusic();
}

void pauseMusic() {
    state().paused = true;
    if (state().open) Mix_PauseMusic();
}

void resumeMusic() {
    state().paused = false;
    if (state().open) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return state().music;
}

bool isMusicPlaying() {
    // The mixer counts paused music as playing, hence the flag of our own. Without a device a tune
    // counts as playing until it is stopped or paused, even one that does not loop.
    return !state().music.empty() && !state().paused && (!state().open || Mix_PlayingMusic());
}

void setMusicVolume(float volume) {
    state().musicVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

float getMusicVolume() {
    return state().musicVolume;
}

void preloadEffect(const std::string& file) {
    load(state().sounds, file, Mix_LoadWAV);
}

void playEffect(const std::string& file) {
    state().effect = file;
    // If all 16 voices are busy, the mixer finds no free one and the effect is not heard.
    if (Mix_Chunk* sound = load(state().sounds, file, Mix_LoadWAV)) Mix_PlayChannel(kAllVoices, sound, 0);
}

void stopEffects() {
    if (state().open) Mix_HaltChannel(kAllVoices);
}

const std::string& lastEffect() {
    return state().effect;
}

void setEffectsVolume(float volume) {
    state().effectsVolume = std::clamp(volume, 0.f, 1.f);
    applyVolumes();
}

float getEffectsVolume() {
    return state().effectsVolume;
}

}  // namespace engine::audio
