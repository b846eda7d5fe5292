#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// One music track and any number of effects. Without an audio device it is silent, and otherwise the same.
class Audio {
public:
    /// Names one playing of an effect; never 0.
    using EffectId = unsigned;

    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Plays from the start, over and over.
    void playMusic(const std::string& path);
    void stopMusic();
    /// From 0 to 1.
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    EffectId playEffect(const std::string& path, bool loop = false);
    void stopEffect(EffectId id);
    void stopAllEffects();
    /// Whether a looping effect of that file is playing.
    bool isLooping(const std::string& path) const;
    /// Whether that playing is still heard: false once it ended, was stopped or found no channel.
    bool isPlaying(EffectId id) const;

    /// Frees the decoded effects that are not playing.
    void purge();

    /// Holds every sound where it is, or lets it go on.
    void setPaused(bool paused);

    /// Told the path of every sound that starts.
    std::function<void(const std::string&)> onPlay;

private:
    struct Music;
    static constexpr int kChannels = 32;

    Mix_Chunk* effect(const std::string& path);
    /// A free channel, or else the channel of the oldest effect that plays once, silenced; -1 if there is none.
    int channelForLoop();

    bool hasDevice_ = false;
    float musicVolume_ = 1;
    std::unique_ptr<Music> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::array<EffectId, kChannels> effectOnChannel_{};
    std::map<EffectId, std::string> loops_;
    EffectId lastId_ = 0;
};

Audio& audio();

}  // namespace engine
