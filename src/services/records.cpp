/*
 * Keeps the lists of places, trophies, cards and reward days, all looked up through the same
 * bounds-checked helpers. Opening a closed place, trophy or day sets its flag and then saves that
 * list; opening it again, or an unknown id, changes and saves nothing. Getters hand out copies, so
 * changing a result leaves the list as it was.
 */
#include "services/records.h"

#include <ctime>

#include "frame/layers.h"
#include "frame/scenes.h"
#include "services/local_manager.h"

namespace game {
namespace {

// Id 1 sits at index 0, so the lists must stay in id order without gaps. The pointer goes into the
// vector and holds only until that list grows or is rebuilt.
template <class Records>
auto* withId(Records& records, int id) {
    return id >= 1 && id <= std::ssize(records) ? &records[id - 1] : nullptr;
}

template <class Record>
Record copyOrClosed(const std::vector<Record>& records, int id) {
    const Record* record = withId(records, id);
    // Only the id is filled in: with ten places, getMap(11) answers {11, false}.
    return record ? *record : Record{id};
}

/// Answers whether there was such a record, and closed.
template <class Record>
bool openIfClosed(std::vector<Record>& records, int id) {
    Record* record = withId(records, id);
    return record && !std::exchange(record->open, true);
}

}  // namespace

MapManager::MapManager() {
    for (int id = 1; id <= 10; ++id) places.push_back({id});
}

void MapManager::openMap(int id) {
    if (!openIfClosed(places, id)) return;
    newOpenMap_ = id;
    LocalManager::writeLocal_Map();
}

MAP_TYPE MapManager::getMap(int id) const {
    return copyOrClosed(places, id);
}

TrophyManager::TrophyManager() {
    for (int id = 1; id <= 9; ++id) trophies.push_back({id});
}

void TrophyManager::openTrophy(int id) {
    if (!openIfClosed(trophies, id)) return;
    newOpenTrophy_ = id;
    LocalManager::writeLocal_Trophy();
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    TROPHY_TYPE* trophy = withId(trophies, id);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    LocalManager::writeLocal_Trophy();
}

TROPHY_TYPE TrophyManager::getTrophy(int id) const {
    return copyOrClosed(trophies, id);
}

// Leaves the waiting id as it is, so a further call adds another pop-up until setNewOpenTrophy
// puts the id below 1.
bool TrophyManager::getIsNewOpenTrophy() const {
    if (newOpenTrophy_ < 1) return false;
    UiLayer::getInstance().add(SceneHooks::getInstance().createTrophyPopup());
    return true;
}

void CollectionManager::initCollect() {
    // Values rise by 100 from 5: card 1 has 5, card 2 has 105 and card 12 has 1105.
    for (int id = 1; id <= 12; ++id) cards.push_back({id, 5 + 100 * (id - 1)});
}

COLLECT_TYPE CollectionManager::getCollect(int id) const {
    return copyOrClosed(cards, id);
}

void DailyManager::initDaily() {
    // The list is rebuilt when the calendar starts over, so the old days must go first.
    days.clear();
    for (int day = 1; day <= 7; ++day) days.push_back({day});
}

void DailyManager::openDaily(int day) {
    if (openIfClosed(days, day)) LocalManager::writeLocal_Daily();
}

bool DailyManager::openDailyView(int dayOfMonth) {
    if (dailyTime_ == dayOfMonth) return false;
    // A full calendar starts over before the search, which therefore finds a closed day: after day
    // 7 the next reward is day 1 again.
    if (dailyTime_ != 0 && std::ranges::all_of(days, &DAILY_TYPE::open)) initDaily();
    const auto next = dailyTime_ == 0 ? days.begin() : std::ranges::find(days, false, &DAILY_TYPE::open);
    next->open = true;
    dailyTime_ = dayOfMonth;
    LocalManager::writeLocal_Daily();
    return true;
}

int DailyManager::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace game
