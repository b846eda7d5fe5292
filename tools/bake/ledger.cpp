/*
 * Decides which recipes may be skipped, by comparing what the last bake stored with what is on
 * disk now. A job enters its reads and writes either through keepIfFresh, before baking, or
 * through record, after it, and close writes out what was entered. An entry's key covers the
 * baker's own executable, the recipe file's path and the recipe itself, so a change to one of them
 * leads to a new bake.
 */
#include "bake/ledger.h"

namespace bake {

// A ledger file that does not parse yields a discarded value instead of an exception. No key is
// found in that, so every recipe is baked.
Ledger::Ledger(fs::path file, fs::path assetFolder)
    : file_(std::move(file)),
      assetFolder_(std::move(assetFolder)),
      bakerFingerprint_(fingerprint(readFile("/proc/self/exe"))),
      last_(Json::parse(fs::exists(file_) ? readFile(file_) : "", nullptr, false)) {}

std::string Ledger::keyOf(const Job& job) const {
    return fingerprint(bakerFingerprint_ + job.recipeFile().string() + job.recipe().dump());
}

const std::string& Ledger::fingerprintOf(const std::string& source) {
    const auto [entry, isNew] = fingerprints_.try_emplace(source);
    // Recipes may share a source, so it is read once per run. A source that is gone gets no
    // fingerprint and matches none that was recorded.
    if (isNew && fs::exists(source)) entry->second = fingerprint(readFile(source));
    return entry->second;
}

bool Ledger::keepIfFresh(const Job& job) {
    const auto entry = last_.find(keyOf(job));
    if (entry == last_.end()) return false;
    for (const auto& [source, then] : entry->at("inputs").items()) {
        if (then != fingerprintOf(source)) return false;
    }
    for (const Json& asset : entry->at("outputs")) {
        if (!fs::exists(assetFolder_ / asset)) return false;
    }
    enter(job, *entry);
    return true;
}

void Ledger::record(const Job& job) {
    enter(job, {{"inputs", job.inputs()}, {"outputs", job.outputs()}});
}

void Ledger::enter(const Job& job, const Json& entry) {
    for (const Json& asset : entry.at("outputs")) {
        const auto [maker, isNew] = recipeFileOfAsset_.try_emplace(asset, job.recipeFile());
        if (isNew) continue;
        fs::remove(assetFolder_ / asset);  // There is no telling whose it is now.
        throw std::runtime_error(job.recipeFile().string() + ": " + asset.dump() + " is also made by " +
                                 maker->second.string());
    }
    current_[keyOf(job)] = entry;
}

void Ledger::close() const {
    writeFile(file_, current_.dump());
    // Without a readable last ledger there is no list of earlier assets, so nothing is deleted.
    if (!last_.is_object()) return;
    for (const Json& entry : last_) {
        for (const Json& asset : entry.at("outputs")) {
            // A recipe that failed in this run has entered nothing, so what it made last time goes
            // too.
            if (!recipeFileOfAsset_.contains(asset)) fs::remove(assetFolder_ / asset);
        }
    }
}

}  // namespace bake
