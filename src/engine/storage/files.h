#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds assets by name: in the asset folder, then in each search path below it.
class Files {
public:
    explicit Files(const std::filesystem::path& assetFolder) : root_(assetFolder), folders_{assetFolder} {}

    /// A folder below the asset folder, or an absolute path.
    void addSearchPath(const std::filesystem::path& folder) { folders_.push_back(root_ / folder); }
    std::optional<std::filesystem::path> locate(const std::string& path) const;

    /// Hands the asset's bytes to `decode`, which may take them. A missing file, or whatever `decode` throws, is
    /// reported under the path.
    bool read(const std::string& path, const std::function<void(std::string& bytes)>& decode) const;

private:
    std::filesystem::path root_;
    std::vector<std::filesystem::path> folders_;
};

Files& files();

/// The whole file, or nothing if it cannot be read or holds more than `largest` bytes, which are then never read.
std::optional<std::string> readFile(const std::filesystem::path& path,
                                    std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

/// A folder that the user named, made absolute. Throws with a line for the user if the name is empty, or cannot be
/// made absolute.
std::filesystem::path absoluteFolder(const std::filesystem::path& folder);

/// "share/NAME" beside the folder of the running program, in the build folder and in an installation alike.
std::filesystem::path assetFolderOf(const std::string& name);

using TextRecord = std::map<std::string, std::string>;

/// A property list that is an array of dictionaries of strings. Empty if it cannot be read.
std::vector<TextRecord> readTextRecords(const std::string& path);

}  // namespace engine
