/*
 * Measures the baked sounds, so that effects stay even and clear of the music, and loops join up.
 * Each test decodes files to 16-bit stereo samples and compares their levels in decibels, where 0
 * is full scale and lower is quieter. The mixer is opened before a test and closed after it,
 * because decoding needs it.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

/// Hears the baked sounds through the decoder that the game uses.
class BakedSounds : public testing::Test {
protected:
    using Samples = std::span<const Sint16>;
    static constexpr int kRate = 44100;
    // Counts the samples of both channels, which alternate: 2 * 44100 / 1000 is cut to 88. Being
    // even, it keeps a stretch on whole pairs.
    static constexpr size_t kMillisecond = 2 * kRate / 1000;

    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The mixer converts what it loads to the format opened here, which is why `decode` may
        // read Sint16.
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    static std::vector<Sint16> decode(const fs::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) throw std::runtime_error(file.string() + ": " + Mix_GetError());
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        std::vector<Sint16> samples(first, first + chunk->alen / sizeof(Sint16));
        Mix_FreeChunk(chunk);
        return samples;
    }

    // Needs at least one sample. Half of full scale, 16384, gives about -6; pure silence gives
    // minus infinity, which fails any lower bound.
    static double peakDecibels(Samples samples) {
        const auto [least, most] = std::ranges::minmax(samples);
        return 20 * std::log10(std::max<int>(-least, most) / 32768.0);
    }

    /// The root mean square of the loudest 50 ms, both channels together: how loud a short sound seems.
    static double loudnessDecibels(Samples samples) {
        const size_t window = 50 * kMillisecond;
        double energy = 0;
        double loudest = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += std::pow(samples[i] / 32768.0, 2);
            // The sample that leaves the window is taken off, so the sum covers no more than 50
            // ms. A shorter sound is still divided by the whole window: 25 ms at full scale comes
            // out at about -3.
            if (i >= window) energy -= std::pow(samples[i - window] / 32768.0, 2);
            loudest = std::max(loudest, energy);
        }
        return 10 * std::log10(loudest / static_cast<double>(window));
    }

    const fs::path folder = engine::assetFolderOf("velmoranth") / "sound";
    const fs::path music = folder / "Dunmarrow/bg.mp3";
};

TEST_F(BakedSounds, EffectsStartAtOnceAndStandAboveTheMusicWithoutClipping) {
    const double musicPeak = peakDecibels(decode(music));
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() != ".mp3" || file == music) continue;
        const auto samples = decode(file);
        EXPECT_LT(peakDecibels(samples), -2) << file;
        EXPECT_GT(peakDecibels(samples), musicPeak + 4) << file;
        // A late start shows as near silence here: -40 is a hundredth of full scale.
        EXPECT_GT(peakDecibels(Samples(samples).first(20 * kMillisecond)), -40) << file;
    }
}

TEST_F(BakedSounds, EffectsAreAlikeInLoudnessAndTheMusicStaysWellUnderThem) {
    std::vector<std::pair<double, fs::path>> effects;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".mp3" && file != music) effects.emplace_back(loudnessDecibels(decode(file)), file);
    }
    ASSERT_GT(effects.size(), 50U);
    // Pairs compare by loudness first. The count above also makes sure that there is something to
    // point to.
    const auto [soft, loud] = std::ranges::minmax_element(effects);
    const auto& [softest, softFile] = *soft;
    const auto& [loudest, loudFile] = *loud;
    EXPECT_LE(loudest - softest, 7) << loudFile << " against " << softFile;
    EXPECT_LT(loudnessDecibels(decode(music)), softest - 6) << softFile;
}

TEST_F(BakedSounds, LoopsHaveNoGapAtTheSeam) {
    for (const char* name : {"Dunmarrow/bg.mp3", "Dunmarrow/xishui.mp3", "Dunmarrow/pentou.mp3",
                             "Dunmarrow/dianliu.mp3", "Dunmarrow/saomiao.mp3", "lizilingling.mp3"}) {
        const auto samples = decode(folder / name);
        // Silence at either end would be heard each time round, so the first and last 3 ms, 264
        // samples, are measured.
        EXPECT_GT(peakDecibels(Samples(samples).first(3 * kMillisecond)), -50) << name;
        EXPECT_GT(peakDecibels(Samples(samples).last(3 * kMillisecond)), -50) << name;
    }
}

}  // namespace
