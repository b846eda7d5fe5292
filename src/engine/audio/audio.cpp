/*
 * Plays one streamed music track and a cache of decoded effects through SDL_mixer. File contents
 * are checked for completeness, wrapped as a stream and decoded on first use. Each playing of an
 * effect gets a rising id, and `effectOnChannel_` remembers the last id put on each channel, even
 * after the sound has ended. Without a device the ids, the list of loops and `onPlay` still work,
 * but no channel is ever given an id.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// The mixer only adds, so there must be room for the music and several effects at once.
constexpr int kFullVolume = MIX_MAX_VOLUME * 6 / 10;

/// A decoder plays half an MP3 without complaint, but the encoder's header says how long the file was.
void requireWhole(std::string_view mp3) {
    const std::string_view head = mp3.substr(0, 64);
    // `npos` is the largest value, so the minimum is whichever tag was found. A file with neither
    // passes unchecked.
    const size_t tag = std::min(head.find("Info"), head.find("Xing"));
    if (tag == std::string_view::npos || tag + 16 > mp3.size()) return;
    constexpr int kHasFrameAndByteCounts = 3;
    if ((mp3[tag + 7] & kHasFrameAndByteCounts) != kHasFrameAndByteCounts) return;

    size_t length = 0;
    // The length stands 12 bytes after the tag, behind the flags and the frame count, highest byte
    // first: 0, 1, 0, 0 means 65536. The cast keeps bytes above 127 from turning negative.
    for (const char byte : mp3.substr(tag + 12, 4)) length = length << 8 | static_cast<unsigned char>(byte);
    if (mp3.size() < length) throw std::runtime_error("the sound is cut short");
}

// The stream points into `bytes` without copying, so the string must outlive whatever reads from
// it.
SDL_RWops* stream(const std::string& bytes) {
    requireWhole(bytes);
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

template <class Sound>
Sound* decoded(Sound* sound) {
    if (!sound) throw std::runtime_error(std::string("not a sound: ") + Mix_GetError());
    return sound;
}

}  // namespace

/// Music is decoded as it plays, so its bytes must stay.
struct Audio::Music {
    std::string path;
    std::string bytes;
    // Members are destroyed in reverse order, so the track goes before the bytes it reads.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track{nullptr, Mix_FreeMusic};
};

Audio::Audio() {
    hasDevice_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!hasDevice_) return;
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, kFullVolume);
    Mix_VolumeMusic(kFullVolume);
}

Audio::~Audio() {
    if (!hasDevice_) return;
    Mix_HaltChannel(-1);
    // Done by hand because the member itself would be destroyed only after the mixer has closed.
    music_.reset();
    for (const auto& [path, chunk] : effects_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
}

void Audio::playMusic(const std::string& path) {
    if (onPlay) onPlay(path);
    if (!hasDevice_) return;
    // The same path again is not reloaded, only played from its start.
    if (!music_ || music_->path != path) {
        music_ = std::make_unique<Music>();
        music_->path = path;
        files().read(path, [this](const std::string& bytes) {
            // Copied first, because the stream must point at the bytes that stay and not at the
            // callback's argument.
            music_->bytes = bytes;
            music_->track.reset(decoded(Mix_LoadMUS_RW(stream(music_->bytes), 1)));
        });
    }
    if (music_->track) Mix_PlayMusic(music_->track.get(), -1);
}

void Audio::stopMusic() {
    if (hasDevice_) Mix_HaltMusic();
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    // Scaled to the reduced full volume: that is 76 of 128, so 0.5 gives 38.
    if (hasDevice_) Mix_VolumeMusic(static_cast<int>(volume * kFullVolume));
}

Mix_Chunk* Audio::effect(const std::string& path) {
    // The entry exists before the file is read. If the read leaves it null, the path stays silent
    // and is not read again until `purge` drops it.
    const auto [entry, isNew] = effects_.try_emplace(path, nullptr);
    Mix_Chunk*& chunk = entry->second;
    if (isNew) files().read(path, [&](const std::string& bytes) { chunk = decoded(Mix_LoadWAV_RW(stream(bytes), 1)); });
    return chunk;
}

Audio::EffectId Audio::playEffect(const std::string& path, bool loop) {
    if (onPlay) onPlay(path);
    const EffectId id = ++lastId_;
    // Noted even if no channel or device is found, so `isLooping` tells what was asked for, not
    // what is heard.
    if (loop) loops_[id] = path;
    if (Mix_Chunk* chunk = hasDevice_ ? effect(path) : nullptr) {
        // A short effect may go unheard when every channel is busy, but a loop would stay silent until it is stopped.
        const int channel = Mix_PlayChannel(loop ? channelForLoop() : -1, chunk, loop ? -1 : 0);
        if (channel >= 0) effectOnChannel_[channel] = id;
    }
    return id;
}

int Audio::channelForLoop() {
    int oldest = -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) return channel;
        const EffectId id = effectOnChannel_[channel];
        // Ids only rise, so the smallest is the oldest. If every channel is busy with ids 7, 9 and
        // 12 among them as the lowest and 7 is a loop, 9 is cut off. If all are loops the result
        // is -1, and the new loop finds no channel.
        if (!loops_.contains(id) && (oldest < 0 || id < effectOnChannel_[oldest])) oldest = channel;
    }
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

void Audio::stopEffect(EffectId id) {
    loops_.erase(id);
    for (int channel = 0; channel < kChannels; ++channel) {
        // Channels that have not been used hold 0, so 0 must not match. A channel that was reused
        // holds a newer id, so an old id cannot stop the newer sound.
        if (id != 0 && effectOnChannel_[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    loops_.clear();
    if (hasDevice_) Mix_HaltChannel(-1);
}

bool Audio::isLooping(const std::string& path) const {
    return std::ranges::any_of(loops_, [&](const auto& loop) { return loop.second == path; });
}

bool Audio::isPlaying(EffectId id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // The id stays on the channel after the sound ends, so the mixer must also say that the
        // channel is busy.
        if (hasDevice_ && id != 0 && effectOnChannel_[channel] == id && Mix_Playing(channel)) return true;
    }
    return false;
}

void Audio::purge() {
    std::erase_if(effects_, [](const auto& effect) {
        for (int channel = 0; channel < kChannels; ++channel) {
            // A channel can still name its last chunk after it has finished, so only busy channels
            // protect theirs.
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.second) return false;
        }
        Mix_FreeChunk(effect.second);
        return true;
    });
}

void Audio::setPaused(bool paused) {
    if (!hasDevice_) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace engine
