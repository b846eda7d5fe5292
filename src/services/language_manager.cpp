/*
 * Keeps the current language and its table of texts, and picks pictures to suit it. A change
 * replaces the table first and is then saved through LocalManager, while the phone's own choice is
 * left to SDKManager.
 */
#include "services/language_manager.h"

#include <array>

#include "services/local_manager.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

// In the order of LANGUAGE_TYPE from LANGUAGE_CHINESE, which is 1: LANGUAGE_ENGLISH is 2 and takes
// entry 1, "yingyu".
constexpr std::array kFileWords = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu", "yinniyu",
                                   "eyu",      "fayu",   "hanyu",   "riyu",      "taiyu",     "deyu"};

}  // namespace

void LanguageManager::setCurrentLanguage(LANGUAGE_TYPE language) {
    // Returns before anything is loaded or saved here.
    if (language == LANGUAGE_PHONE) return SDKManager::getInstance().getLanguage();
    currentLanguage_ = language;
    readLanguage();
    LocalManager::writeLocal_Language();
}

void LanguageManager::readLanguage() {
    table_.clear();
    if (!speaks(currentLanguage_)) return;
    table_ = readTextRecords(std::string("language/language_") + kFileWords[currentLanguage_ - 1] + ".xml");
}

// The first match wins, and records lacking either field are passed over.
std::string LanguageManager::getInfo(const std::string& id) const {
    for (const TextRecord& entry : table_) {
        if (entry.contains("id") && entry.contains("info") && entry.at("id") == id) return entry.at("info");
    }
    return {};
}

std::string LanguageManager::choose(const std::string& chinese, const std::string& english,
                                    const std::string& other) const {
    if (isChinese()) return chinese;
    return currentLanguage_ == LANGUAGE_ENGLISH ? english : other;
}

void LanguageManager::showOwnChild(const Node& holder) const {
    for (Node* child : holder.children()) child->setVisible(child->tag() == currentLanguage_);
}

}  // namespace game
