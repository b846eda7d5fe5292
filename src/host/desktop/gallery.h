#pragma once

#include <filesystem>

namespace game {

/// Finds screenshots a place in the user's pictures folder, and passes them on. Says on screen what came of it.
class Gallery {
public:
    /// A path at which there is no file yet; empty if the folder cannot be written to.
    std::filesystem::path newPicturePath();

    // Both are about the picture at the last such path.
    void announce() const;
    void mail() const;

private:
    std::filesystem::path picture_;
};

}  // namespace game
