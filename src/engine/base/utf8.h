#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Splits UTF-8 text into its characters.
inline std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        const bool continues = (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace engine
