#pragma once

// What the desktop knows of its user, from the environment and the XDG files.

#include <filesystem>
#include <string>

#include "services/language_manager.h"

namespace game {

/// The language of the user's locale; English if the game does not speak it.
LANGUAGE_TYPE userLanguage();

/// Where progress is kept unless a flag says otherwise.
std::filesystem::path userDataFolder();
/// It need not exist yet.
std::filesystem::path userPicturesFolder();

/// The path as a person would write it, with "~" for the home folder.
std::string shortPath(const std::filesystem::path& path);

}  // namespace game
