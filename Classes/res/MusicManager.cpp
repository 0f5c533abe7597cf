#include "res/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"

namespace tarno {

MusicManager* MusicManager::getInstance() {
    static MusicManager instance;
    return &instance;
}

void MusicManager::playBgMusic(const std::string& file) {
    constexpr float kMusicVolume = 0.5f;
    if (!engine::Settings::instance().getBool("backgroundmusic")) return;
    if (file != lastMusic_) {
        engine::audio::stopMusic();
    } else if (engine::audio::isMusicPlaying()) {
        return;
    }
    engine::audio::setMusicVolume(kMusicVolume);
    engine::audio::playMusic(file);
    lastMusic_ = file;
}

void MusicManager::playSoundEffect(const std::string& file) {
    engine::audio::playEffect(file);
}

}  // namespace tarno
