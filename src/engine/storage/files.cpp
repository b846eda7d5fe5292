/*
 * Looks up assets by name and loads their bytes. A name is tried against the folders in the order
 * they were added, and the first regular file wins. Lookup, reading and decoding share one try
 * block, so a failure in any of them ends as one reported line and a false result.
 */
#include "engine/storage/files.h"

#include <fstream>
#include <stdexcept>

#include "engine/base/errors.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> Files::locate(const std::string& path) const {
    for (const fs::path& folder : folders_) {
        std::error_code ignored;
        // With an error code, a folder that is missing counts as no match instead of throwing, and
        // the search goes on.
        if (fs::path candidate = folder / path; fs::is_regular_file(candidate, ignored)) return candidate;
    }
    return std::nullopt;
}

bool Files::read(const std::string& path, const std::function<void(std::string&)>& decode) const {
    try {
        const std::optional<fs::path> file = locate(path);
        if (!file) throw std::runtime_error("no such asset");
        std::optional<std::string> bytes = readFile(*file);
        if (!bytes) throw std::runtime_error("cannot be read");
        decode(*bytes);
        return true;
    } catch (const std::exception& error) {
        reportError(path + ": " + error.what());
        return false;
    }
}

std::optional<std::string> readFile(const fs::path& path, std::uintmax_t largest) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > largest) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since it was measured fails here. An empty one succeeds with an empty
    // string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

fs::path absoluteFolder(const fs::path& folder) {
    const std::string named = "\"" + folder.string() + "\"";
    if (folder.empty()) throw std::invalid_argument(named + " is not the name of a folder");
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error);
    if (error) throw std::invalid_argument(named + " cannot be found from here: " + error.message());
    return absolute;
}

fs::path assetFolderOf(const std::string& name) {
    // A program at /opt/game/bin/run with the name "data" gives /opt/game/share/data.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

}  // namespace engine
