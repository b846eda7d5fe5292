#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace bake {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// One recipe being baked. Sources are read and assets written through it, which is how the ledger learns what depends
/// on what.
class Job {
public:
    Job(Json recipe, fs::path recipeFile, fs::path assetFolder)
        : recipe_(std::move(recipe)), recipeFile_(std::move(recipeFile)), assetFolder_(std::move(assetFolder)) {}

    const Json& recipe() const { return recipe_; }
    const fs::path& recipeFile() const { return recipeFile_; }

    /// A path that the recipe gives relative to its own file.
    fs::path source(const std::string& relative) const;
    std::string read(const fs::path& source);
    void write(const std::string& asset, const std::string& bytes);

    /// Each source read, with the fingerprint that it had.
    const std::map<std::string, std::string>& inputs() const { return inputs_; }
    const std::set<std::string>& outputs() const { return outputs_; }

private:
    Json recipe_;
    fs::path recipeFile_;
    fs::path assetFolder_;
    std::map<std::string, std::string> inputs_;
    std::set<std::string> outputs_;
};

// The kinds of recipe. Each throws with the reason if its sources are at fault.
void bakePicture(Job& job);
void bakeLayout(Job& job);
void bakeSkeleton(Job& job);
void bakeFont(Job& job);
void bakePlist(Job& job);
void bakeSound(Job& job);

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, const std::string& bytes);
/// Differs whenever the bytes differ.
std::string fingerprint(const std::string& bytes);
/// Throws if the object has any other key.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys);

}  // namespace bake
