#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace game {

using Figures = std::vector<double>;

inline double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` 0.5 gives the median.
inline double percentile(Figures samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// Runs a measurement in a process of its own, so that it has a fresh game and its own memory figures.
Figures inFreshProcess(const std::function<Figures()>& measure);

/// From starting a command until it prints its first line.
double millisecondsUntilItSpeaks(const std::string& command);

/// "VmRSS" for now, "VmHWM" for the peak.
double mebibytes(const std::string& field);

}  // namespace game
