/*
 * Copies the game's progress between the settings store and the managers that hold it while the
 * game runs. readLocal() restores the language, cards, trophies, daily rewards and sound, and
 * readPlayer() the level and the catch; the write functions each save one such part under the same
 * keys. Stored values are not taken on trust: numbers out of range are clamped or replaced by a
 * default on reading, so the rest of the game need not check them.
 */
#include "services/local_manager.h"

#include <algorithm>

#include "engine/storage/settings.h"
#include "services/data_manager.h"
#include "services/language_manager.h"
#include "services/level_bar.h"
#include "services/records.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kLastDayOfAMonth = 31;
/// Farther from the trophy room's corner than the widest or tallest window reaches, in the room's own units.
constexpr int kFarthestPlace = 1 << 15;

// These helpers build the keys for both reading and writing. Changing one cuts the game off from
// what is already saved under it.
std::string mapKey(int id) {
    return numbered("map", id, "_open");
}
std::string cardKey(int id) {
    return numbered("collection", id, "_open");
}
std::string trophyKey(int id, const char* field) {
    return numbered("trophy", id, field);
}
std::string dayKey(int day) {
    return numbered("daily", day, "_open");
}
std::string caughtKey(int species) {
    return numbered("yu_", species);
}
std::string countKey(int species) {
    return numbered("yu_count", species);
}

}  // namespace

void LocalManager::readLocal() {
    const Settings& store = settings();
    // A language that the game does not speak would leave the title without the bubble that changes it.
    const int language = store.getInt("language", LANGUAGE_PHONE);
    // Setting the language also loads its table and, unless it is LANGUAGE_PHONE, writes it
    // straight back to the store.
    LanguageManager::getInstance().setCurrentLanguage(
        LanguageManager::speaks(language) ? static_cast<LANGUAGE_TYPE>(language) : LANGUAGE_PHONE);
    // Every place is open, whatever the save says.
    for (MAP_TYPE& place : MapManager::getInstance().places) place.open = true;
    for (COLLECT_TYPE& card : CollectionManager::getInstance().cards)
        card.open = store.getBool(cardKey(card.id), false);
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance().trophies) {
        const int x = store.getInt(trophyKey(trophy.id, "_x"), 0);
        const int y = store.getInt(trophyKey(trophy.id, "_y"), 0);
        // A place out of every window's reach would leave the trophy where no finger can bring it back.
        const auto reachable = [](int place) { return place >= -kFarthestPlace && place <= kFarthestPlace; };
        // The two coordinates stand or fall together: a saved x of 40000 with a y of 100 puts the
        // trophy at 0, 0.
        const bool inReach = reachable(x) && reachable(y);
        trophy.x = inReach ? x : 0;
        trophy.y = inReach ? y : 0;
        trophy.open = store.getBool(trophyKey(trophy.id, "_open"), false);
    }
    // A day of the month, or 0 before the first reward.
    const int lastReward = store.getInt("dailyTime", 0);
    DailyManager::getInstance().setDailyTime(lastReward >= 0 && lastReward <= kLastDayOfAMonth ? lastReward : 0);
    for (DAILY_TYPE& day : DailyManager::getInstance().days) day.open = store.getBool(dayKey(day.day), false);
    sound().setSoundFlag(store.getBool("sound_flag", true));
}

void LocalManager::readPlayer() {
    const Settings& store = settings();
    const float experience = store.getFloat("__exp", 0);
    // A saved level of 99 becomes 30, and one of 0 becomes 1.
    gameData().setLevelKELVO(std::clamp(store.getInt("__level", 1), 1, level::kHighest));
    // Falls back to an empty bar rather than clamping; a NaN fails both comparisons and ends up
    // here as 0 too.
    gameData().setExpKELVO(experience >= 0 && experience <= 1 ? experience : 0);

    // Two parallel lists: the count at an index belongs to the species at that index. They are
    // filled together and come out in order of species number.
    std::vector<int> caught;
    std::vector<int> counts;
    for (int species = 1; species <= kSpeciesCount; ++species) {
        if (!store.getBool(caughtKey(species), false)) continue;
        caught.push_back(species);
        // A species marked as caught stays in the list even if its count is missing or negative,
        // with a count of 0.
        counts.push_back(std::max(store.getInt(countKey(species), 0), 0));
    }
    gameData().setYuKELVO(caught);
    gameData().setYuCountKELVO(counts);
}

void LocalManager::writeLocal_Language() {
    settings().setInt("language", LanguageManager::getInstance().getCurrentLanguage());
}

void LocalManager::writeLocal_Sound() {
    settings().setBool("sound_flag", sound().getSoundFlag());
}

// Saved although readLocal() opens every place without looking at these values.
void LocalManager::writeLocal_Map() {
    for (const MAP_TYPE& place : MapManager::getInstance().places) settings().setBool(mapKey(place.id), place.open);
}

void LocalManager::writeLocal_Collect() {
    for (const COLLECT_TYPE& card : CollectionManager::getInstance().cards)
        settings().setBool(cardKey(card.id), card.open);
}

void LocalManager::writeLocal_Trophy() {
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance().trophies) {
        settings().setInt(trophyKey(trophy.id, "_x"), trophy.x);
        settings().setInt(trophyKey(trophy.id, "_y"), trophy.y);
        settings().setBool(trophyKey(trophy.id, "_open"), trophy.open);
    }
}

void LocalManager::writeLocal_Daily() {
    settings().setInt("dailyTime", DailyManager::getInstance().getDailyTime());
    for (const DAILY_TYPE& day : DailyManager::getInstance().days) settings().setBool(dayKey(day.day), day.open);
}

// The level and the share of the bar describe one state, so they are saved together.
void LocalManager::writeLevel() {
    settings().setInt("__level", gameData().getLevelKELVO());
    settings().setFloat("__exp", gameData().getExpKELVO());
}

void LocalManager::writeCaughtFish() {
    const std::vector<int> caught = gameData().getYuKELVO();
    const std::vector<int> counts = gameData().getYuCountKELVO();
    // With nothing caught, the store is left as it is and no counts are overwritten with 0.
    if (caught.empty()) return;
    for (int species = 1; species <= kSpeciesCount; ++species) {
        const auto entry = std::ranges::find(caught, species);
        if (entry != caught.end()) settings().setBool(caughtKey(species), true);
        // The position in `caught` is the index into `counts`: with {3, 5} and {2, 7}, species 5
        // is at 1 and saves 7. The lists must match in length, since at() throws past the end. A
        // species not in the list gets a count of 0, but its caught flag is not touched.
        settings().setInt(countKey(species), entry == caught.end() ? 0 : counts.at(entry - caught.begin()));
    }
}

// True until writeFirstCleaningSeen() has stored false, since a missing key counts as true.
bool LocalManager::isFirstCleaning() {
    return settings().getBool("qingli_first", true);
}

void LocalManager::writeFirstCleaningSeen() {
    settings().setBool("qingli_first", false);
}

}  // namespace game
