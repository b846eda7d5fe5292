#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "bake/workshop.h"

namespace bake {
namespace {

/// Left and right in turn.
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

constexpr size_t kChannels = 2;
constexpr int kRate = 44100;
/// The power of its loudest 50 ms is how loud a short sound seems, and what sets one effect beside another.
constexpr double kLoudnessWindow = 0.05;
constexpr float kUsualLoudness = -12;
/// No finished sound peaks above this, so that none clips, however the encoder rounds.
constexpr float kCeiling = -3;
/// How far under the loudness it asks for a sound may stay because its peaks reach the ceiling.
constexpr float kShortfallAllowed = 3;
constexpr float kSilence = -46;
constexpr size_t kFadingPart = 3;
constexpr const char* kRawFile = "layer.f32";
const std::string kRawFormat = " -r " + std::to_string(kRate) + " -c " + std::to_string(kChannels) + " ";

size_t samplesIn(double seconds) {
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return static_cast<size_t>(std::lround(seconds * kRate)) * kChannels;
}

float amplitudeOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

Command wordsOf(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

float decibelsOf(double amplitude) {
    return static_cast<float>(20 * std::log10(amplitude));
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < amplitudeOf(2 * kSilence)) throw std::runtime_error("it is silent");
    return peak;
}

void amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void normalise(Samples& samples, float decibels) {
    amplify(samples, amplitudeOf(decibels) / peakOf(samples));
}

/// The root mean square of the loudest window, both channels together. A sound shorter than the window is heard
/// as if silence followed it.
double loudestRms(const Samples& samples) {
    const size_t window = samplesIn(kLoudnessWindow);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) energy -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

/// Brings the loudest 50 ms to `decibels`, as far as the ceiling lets the peaks go.
void levelByLoudness(Samples& samples, float decibels) {
    const float peak = peakOf(samples);
    const double rms = loudestRms(samples);
    const float gain = std::min(amplitudeOf(decibels) / static_cast<float>(rms), amplitudeOf(kCeiling) / peak);
    const float shortfall = decibels - decibelsOf(rms * gain);
    if (shortfall > kShortfallAllowed) {
        std::ostringstream reason;
        reason.precision(1);
        reason << std::fixed << "its peaks stand " << decibelsOf(peak / rms)
               << " dB over its loudest 50 ms and keep it " << shortfall
               << " dB under the loudness it asks for: soften its attacks, or ask for less";
        throw std::runtime_error(reason.str());
    }
    amplify(samples, gain);
}

/// abc2midi picks a tune by its "X:" number, which stands on the line before the title.
std::string numberOfTune(const std::string& book, const std::string& title) {
    const size_t titleAt = book.find("\nT:" + title + "\n");
    const size_t numberAt = book.rfind("X:", titleAt);
    if (titleAt == std::string::npos || numberAt == std::string::npos) throw std::runtime_error("no such tune");
    return book.substr(numberAt + 2, titleAt - numberAt - 2);
}

/// Leaves the performance in kRawFile.
void perform(Job& job, const Json& layer, const Workshop& workshop) {
    const fs::path score = job.source(layer.at("score"));
    const std::string book = job.read(score);
    const std::string title = layer.at("tune");
    try {
        workshop.write("score.abc", book);
        // abc2midi plays on past a wrong note or a short bar, and still reports success.
        const std::string printed =
            workshop.run({"abc2midi", "score.abc", numberOfTune(book, title), "-o", "score.mid"});
        const size_t complaint = std::min(printed.find("Error"), printed.find("Warning"));
        if (complaint != std::string::npos) throw std::runtime_error(printed.substr(complaint));
    } catch (const std::exception& error) {
        throw std::runtime_error(score.string() + ": \"" + title + "\": " + error.what());
    }
    // Unpacking only the instruments in use is many times faster than unpacking the whole font.
    Command command = wordsOf("fluidsynth -niq -f /dev/null -o synth.dynamic-sample-loading=1 -C 0 -T raw -O float");
    command.insert(command.end(), {"-r", std::to_string(kRate), "-F", kRawFile, SOUND_FONT, "score.mid"});
    workshop.run(command);
}

Samples render(Job& job, const Json& layer, const Workshop& workshop) {
    allowOnly(layer, {"score", "tune", "synth", "effects", "at", "level"});
    std::string input = "-n";
    std::string effects;
    if (layer.contains("synth")) {
        effects = "synth " + layer["synth"].get<std::string>() + " gain -12 ";  // Room for filters that ring.
    } else {
        perform(job, layer, workshop);
        input = kRawFile;
    }
    workshop.run(
        wordsOf("sox -R" + kRawFormat + input + kRawFormat + "shaped.f32 " + effects + layer.value("effects", "")));

    const std::string bytes = workshop.read("shaped.f32");
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    normalise(samples, layer.value("level", 0.0f));
    return samples;
}

Samples mix(Job& job, const Workshop& workshop) {
    Samples mixed;
    for (const Json& layer : job.recipe().at("layers")) {
        const Samples samples = render(job, layer, workshop);
        // Looping over a lone number visits it once.
        for (const double seconds : layer.value("at", Json(0))) {
            const size_t start = samplesIn(seconds);
            mixed.resize(std::max(mixed.size(), start + samples.size()));
            for (size_t i = 0; i < samples.size(); ++i) mixed[start + i] += samples[i];
        }
    }
    return mixed;
}

/// What rings on past the end is heard over the beginning, just as if the sound were played again and again.
Samples looped(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

/// Starts at once and dies away by the end.
Samples trimmed(Samples samples, size_t length) {
    const auto first =
        std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > amplitudeOf(kSilence); });
    samples.erase(samples.begin(), first - (first - samples.begin()) % kChannels);
    samples.resize(length);
    const size_t fade = length / kFadingPart;
    for (size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return samples;
}

/// LAME's Info header tells the decoder how much padding to drop, which keeps a loop free of gaps.
std::string encoded(const Samples& samples, const Workshop& workshop) {
    workshop.write("mix.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    // LAME would turn a WAV file of floats up to full scale.
    workshop.run(wordsOf("sox -R" + kRawFormat + "mix.f32 -b 16 mix.wav"));
    workshop.run(wordsOf("lame --quiet --noreplaygain -q 5 -b 160 mix.wav mix.mp3"));
    return workshop.read("mix.mp3");
}

}  // namespace

void bakeSound(Job& job) {
    const Json& recipe = job.recipe();
    allowOnly(recipe, {"sound", "layers", "seconds", "loop", "loudness"});
    const size_t length = samplesIn(recipe.at("seconds"));
    if (length == 0) throw std::runtime_error("a sound must last more than 0 seconds");

    const Workshop workshop;
    const Samples mixed = mix(job, workshop);
    Samples samples = recipe.value("loop", false) ? looped(mixed, length) : trimmed(mixed, length);
    levelByLoudness(samples, recipe.value("loudness", kUsualLoudness));
    job.write(recipe["sound"], encoded(samples, workshop));
}

}  // namespace bake
