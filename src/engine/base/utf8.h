#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether the byte carries on a character begun before it.
inline bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// The length in bytes of the character that the text begins with.
inline size_t firstCharacterLength(std::string_view text) {
    size_t length = 1;
    while (length < text.size() && continuesCharacter(text[length])) ++length;
    return length;
}

/// Splits UTF-8 text into its characters.
inline std::vector<std::string> charactersOf(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        if (!continuesCharacter(byte) || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace engine
