#pragma once

#include "engine/storage/files.h"
#include "frame/prelude.h"

namespace game {

enum LANGUAGE_TYPE : int {
    /// Whatever the phone speaks.
    LANGUAGE_PHONE,
    LANGUAGE_CHINESE,
    LANGUAGE_ENGLISH,
    LANGUAGE_ARABIC,
    LANGUAGE_PORTUGUESE,
    LANGUAGE_SPANISH,
    LANGUAGE_VIETNAMESE,
    LANGUAGE_INDONESIAN,
    LANGUAGE_RUSSIAN,
    LANGUAGE_FRENCH,
    LANGUAGE_KOREAN,
    LANGUAGE_JAPANESE,
    LANGUAGE_THAI,
    LANGUAGE_GERMAN,
};

/// The player's language. The game's words are pictures, chosen by it.
class LanguageManager : public Singleton<LanguageManager> {
public:
    /// Whether the game has words for the language. Any other number, from the save or from the phone, names none.
    static bool speaks(int language) { return language >= LANGUAGE_CHINESE && language <= LANGUAGE_GERMAN; }

    LANGUAGE_TYPE getCurrentLanguage() const { return currentLanguage_; }
    /// Loads the language's table and saves the choice.
    void setCurrentLanguage(LANGUAGE_TYPE language);
    void readLanguage();
    /// A text of the table; empty for an unknown id.
    std::string getInfo(const std::string& id) const;

    bool isChinese() const { return currentLanguage_ == LANGUAGE_CHINESE; }
    /// Whichever of three pictures suits the language.
    std::string choose(const std::string& chinese, const std::string& english, const std::string& other) const;
    /// Of the children of `holder`, shows only the one tagged with the language.
    void showOwnChild(const Node& holder) const;

private:
    LANGUAGE_TYPE currentLanguage_ = LANGUAGE_CHINESE;
    std::vector<TextRecord> table_;
};

}  // namespace game
