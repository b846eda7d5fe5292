#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

// PNG files of the one kind that the baker writes: 8-bit RGBA, each row stored as its difference from the row above.
// Pictures are loaded while the player waits, and a general decoder takes three times as long over them.

namespace engine {

/// Nothing for any other kind of file. Throws if it is of this kind but damaged.
std::optional<Image> decodeBakedPng(std::string_view file);

std::string encodePng(const Image& image);

}  // namespace engine
