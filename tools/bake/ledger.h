#pragma once

#include "bake/job.h"

namespace bake {

/// Remembers from one bake to the next what each recipe read and wrote. It goes by content, never by dates.
class Ledger {
public:
    Ledger(fs::path file, fs::path assetFolder);

    /// Carries the job's entry over from the last bake if nothing that it depends on has changed.
    bool keepIfFresh(const Job& job);
    /// Throws if another recipe makes one of the same assets.
    void record(const Job& job);
    /// Saves the ledger and deletes the assets that no recipe makes any more.
    void close() const;

private:
    std::string keyOf(const Job& job) const;
    void enter(const Job& job, const Json& entry);
    const std::string& fingerprintOf(const std::string& source);

    fs::path file_;
    fs::path assetFolder_;
    std::string bakerFingerprint_;
    Json last_;
    Json current_ = Json::object();
    std::map<std::string, fs::path> recipeFileOfAsset_;
    std::map<std::string, std::string> fingerprints_;
};

}  // namespace bake
