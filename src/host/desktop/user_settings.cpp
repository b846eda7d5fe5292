/*
 * Works out the user's language and folders from environment variables and user-dirs.dirs, falling
 * back to places under the home folder. An empty variable counts as unset. Nothing is cached, so
 * each call reads the sources again, and folders are only named here, not created.
 */
#include "host/desktop/user_settings.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

/// In the order of `LANGUAGE_TYPE`.
constexpr std::array<std::string_view, LANGUAGE_GERMAN> kLanguageCodes = {"zh", "en", "ar", "pt", "es", "vi", "id",
                                                                          "ru", "fr", "ko", "ja", "th", "de"};

/// The first of the variables that is set and not empty.
std::string variable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

/// "pt" for "pt_BR.UTF-8".
std::string codeOf(const std::string& locale) {
    // Without a separator, find_first_of gives npos and the whole string stays, as with "de". The
    // colon cuts a LANGUAGE list such as "de:en" to its first entry.
    return locale.substr(0, locale.find_first_of("_-.@:"));
}

fs::path folderIn(const char* name, const fs::path& otherwise) {
    const fs::path folder = variable({name});
    // A relative value is resolved against the working directory.
    return folder.empty() ? otherwise : fs::absolute(folder);
}

fs::path homeFolder() {
    return folderIn("HOME", fs::absolute("."));
}

/// Reads a line such as XDG_PICTURES_DIR="$HOME/Bilder". As in a shell, the last one holds.
fs::path configuredPicturesFolder() {
    constexpr std::string_view kHome = "$HOME";
    // If the file cannot be opened, the loop never runs and the default below holds.
    std::ifstream file(folderIn("XDG_CONFIG_HOME", homeFolder() / ".config") / "user-dirs.dirs");
    fs::path folder = homeFolder() / "Pictures";
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string name, value;
        // Splits at the first '='; std::quoted then strips the quotes and undoes backslash
        // escapes. With /home/me as home, "$HOME/Bilder" becomes /home/me/Bilder.
        std::getline(words >> std::ws, name, '=') >> std::quoted(value);
        if (name != "XDG_PICTURES_DIR") continue;
        if (value.starts_with(kHome)) value.replace(0, kHome.size(), homeFolder().string());
        // A value that is still not absolute is ignored, and the folder found so far stays.
        if (value.starts_with('/')) folder = value;
    }
    return folder;
}

}  // namespace

LANGUAGE_TYPE userLanguage() {
    std::string code = codeOf(variable({"LC_ALL", "LC_MESSAGES", "LANG"}));
    // As for other programs, LANGUAGE comes first unless the locale is the plain one.
    const bool plain = code.empty() || code == "C" || code == "POSIX";
    // LANG=en_US.UTF-8 with LANGUAGE=de:en gives "de". With LANG=C, LANGUAGE is ignored, and "C"
    // matches no code, so the answer is English.
    if (const std::string preferred = variable({"LANGUAGE"}); !plain && !preferred.empty()) code = codeOf(preferred);

    const auto found = std::ranges::find(kLanguageCodes, code);
    if (found == kLanguageCodes.end()) return LANGUAGE_ENGLISH;
    // Turns a table position into an enum value, so the table must follow the enum without gaps:
    // "zh" at position 0 is LANGUAGE_CHINESE.
    return static_cast<LANGUAGE_TYPE>(LANGUAGE_CHINESE + (found - kLanguageCodes.begin()));
}

fs::path userDataFolder() {
    return folderIn("XDG_DATA_HOME", homeFolder() / ".local/share") / "velmoranth";
}

fs::path userPicturesFolder() {
    return folderIn("XDG_PICTURES_DIR", configuredPicturesFolder());
}

std::string shortPath(const fs::path& path) {
    // With /home/me as home, /home/me/Bilder becomes ~/Bilder; /srv/x would come out as
    // ../../srv/x, so it is left as it was.
    const fs::path fromHome = path.lexically_relative(homeFolder());
    return fromHome.empty() || *fromHome.begin() == ".." ? path : "~" / fromHome;
}

}  // namespace game
