#pragma once

#include <optional>
#include <string>

namespace game {

/// The phone around the game: the static methods of the app's one Java bridge class, or whatever stands in for them.
class JavaSide {
public:
    static constexpr const char* kAnswersNothing = "()V";
    static constexpr const char* kAnswersText = "()Ljava/lang/String;";

    virtual ~JavaSide() = default;

    /// Looks the method up and calls it. Answers its text (empty if it gives none), or nothing if it is missing.
    virtual std::optional<std::string> callStatic(const std::string& method, const std::string& signature) = 0;
};

}  // namespace game
