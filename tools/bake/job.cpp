/*
 * Does a job's reading and writing, and keeps the lists by which the ledger later judges whether
 * the job is still fresh. A read notes the fingerprint of the bytes it hands out, and a write
 * notes the asset's name. The free functions do the raw file work and throw with the path when it
 * fails.
 */
#include "bake/job.h"

#include <fstream>
#include <sstream>

namespace bake {

fs::path Job::source(const std::string& relative) const {
    // Normalised so that one file has one name: "ui/../hud.svg" and "hud.svg" become the same key
    // in inputs_.
    return (recipeFile_.parent_path() / relative).lexically_normal();
}

std::string Job::read(const fs::path& source) {
    std::string bytes = readFile(source);
    inputs_[source] = fingerprint(bytes);
    return bytes;
}

void Job::write(const std::string& asset, const std::string& bytes) {
    outputs_.insert(asset);
    writeFile(assetFolder_ / asset, bytes);
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The flush pushes buffered bytes out now, so that a full disk shows up here and not unnoticed
    // in the destructor.
    if (!(std::ofstream(path, std::ios::binary) << bytes).flush()) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

std::string fingerprint(const std::string& bytes) {
    return std::to_string(std::hash<std::string>{}(bytes));
}

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

}  // namespace bake
