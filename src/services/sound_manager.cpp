/*
 * Sends music and effects to the audio engine under one sound switch. Music is muted by volume and
 * keeps running, while effects are not started at all. Loops are remembered by file and id so that
 * they can be stopped by name.
 */
#include "services/sound_manager.h"

#include "engine/audio/audio.h"
#include "services/local_manager.h"

namespace game {

void SoundManager::playSound() {
    soundFlag_ = true;
    audio().setMusicVolume(1);
    LocalManager::writeLocal_Sound();
}

void SoundManager::stopSound() {
    soundFlag_ = false;
    stopAllEffect();
    audio().setMusicVolume(0);
    LocalManager::writeLocal_Sound();
}

void SoundManager::playBgSound(const std::string& path) const {
    // setSoundFlag changes the flag alone, so a switch turned off that way reaches the volume
    // here, before the music starts.
    if (!soundFlag_) audio().setMusicVolume(0);
    audio().playMusic(path);
}

void SoundManager::stopBgSound() const {
    audio().stopMusic();
}

void SoundManager::stopBgSoundAD() const {
    if (soundFlag_) audio().setMusicVolume(0);
}

void SoundManager::playBgSoundAD() const {
    // The check keeps the end of a video from making music audible that the player has switched
    // off.
    if (soundFlag_) audio().setMusicVolume(1);
}

unsigned SoundManager::playEffect(const std::string& path) const {
    return soundFlag_ ? audio().playEffect(path) : 0;
}

void SoundManager::stopEffect(unsigned id) const {
    if (soundFlag_ && id != 0) audio().stopEffect(id);
}

void SoundManager::playTimeEffect(const std::string& path, float interval) {
    // One flag serves all paths, so a different file is held back too.
    if (std::exchange(timeEffectBusy_, true)) return;
    playEffect(path);
    director().scene()->run(after(interval, [this] { timeEffectBusy_ = false; }));
}

void SoundManager::playLoopEffect(const std::string& path) {
    if (soundFlag_) loops_.push_back({path, audio().playEffect(path, true)});
}

void SoundManager::stopLoopEffect(const std::string& path) {
    const auto loop = std::ranges::find(loops_, path, &LOOPEFFECT::name);
    if (loop == loops_.end()) return;
    audio().stopEffect(loop->soundId);
    loops_.erase(loop);
}

void SoundManager::stopAllLoopEffect() {
    for (const LOOPEFFECT& loop : loops_) audio().stopEffect(loop.soundId);
    loops_.clear();
}

void SoundManager::stopAllEffect() {
    // Goes first to empty the list as well; otherwise it would keep the ids of stopped loops.
    stopAllLoopEffect();
    audio().stopAllEffects();
}

Action playing(std::string path) {
    // The switch is read when the step runs, not when the sequence is built.
    return call([path = std::move(path)] { sound().playEffect(path); });
}

}  // namespace game
