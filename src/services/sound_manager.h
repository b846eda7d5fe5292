#pragma once

#include "frame/prelude.h"

namespace game {

struct LOOPEFFECT {
    std::string name;
    unsigned soundId = 0;
};

/// The game's one way to the loudspeaker. While sound is off no effect starts, and the music plays unheard.
class SoundManager : public Singleton<SoundManager> {
public:
    bool getSoundFlag() const { return soundFlag_; }
    void setSoundFlag(bool on) { soundFlag_ = on; }
    /// The music button's two sides; the choice is saved.
    void playSound();
    void stopSound();

    void playBgSound(const std::string& path) const;
    void stopBgSound() const;
    /// Hushes the music for a reward video, and brings it back.
    void stopBgSoundAD() const;
    void playBgSoundAD() const;

    /// Answers an id for `stopEffect`; 0 while sound is off.
    unsigned playEffect(const std::string& path) const;
    void stopEffect(unsigned id) const;
    /// Plays unless any effect started this way is still within its interval.
    void playTimeEffect(const std::string& path, float interval);

    void playLoopEffect(const std::string& path);
    /// Stops the oldest loop of that file.
    void stopLoopEffect(const std::string& path);
    void stopAllLoopEffect();
    void stopAllEffect();

    void playClickTool() const { playEffect("click_btn.mp3"); }
    void playClickToolDouDou() const { playEffect("doudou.mp3"); }
    void playAddTool() const { playEffect("daojuchuxian.mp3"); }

private:
    std::vector<LOOPEFFECT> loops_;
    bool timeEffectBusy_ = false;
    bool soundFlag_ = true;
};

inline SoundManager& sound() {
    return SoundManager::getInstance();
}

/// Plays an effect as one step of a sequence.
Action playing(std::string path);

}  // namespace game
