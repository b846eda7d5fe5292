#pragma once

#include "frame/prelude.h"

namespace game {

// The records that the saved progress keeps. Each list is in order of id, from 1.

struct MAP_TYPE {
    int id = 0;
    bool open = false;
};

/// The ten places of the map.
class MapManager : public Singleton<MapManager> {
public:
    MapManager();

    void openMap(int id);
    /// A closed place for an unknown id.
    MAP_TYPE getMap(int id) const;
    int getNewOpenMap() const { return newOpenMap_; }
    void setNewOpenMap(int id) { newOpenMap_ = id; }
    int getCurrentMap() const { return currentMap_; }
    void setCurrentMap(int id) { currentMap_ = id; }

    std::vector<MAP_TYPE> places;

private:
    int newOpenMap_ = 0;
    int currentMap_ = 1;
};

struct TROPHY_TYPE {
    int id = 0;
    /// Its place in the trophy room; (0, 0) until it has one.
    int x = 0;
    int y = 0;
    bool open = false;
};

/// The nine trophies.
class TrophyManager : public Singleton<TrophyManager> {
public:
    TrophyManager();

    /// Earns the trophy. It is presented in place of the next scene change.
    void openTrophy(int id);
    void changeTrophyPosition(int id, int x, int y);
    /// A trophy not yet earned for an unknown id.
    TROPHY_TYPE getTrophy(int id) const;
    /// Shows the pop-up of a trophy that is waiting to be presented, and answers whether there was one.
    bool getIsNewOpenTrophy() const;
    int getNewOpenTrophy() const { return newOpenTrophy_; }
    void setNewOpenTrophy(int id) { newOpenTrophy_ = id; }

    std::vector<TROPHY_TYPE> trophies;

private:
    int newOpenTrophy_ = 0;
};

struct COLLECT_TYPE {
    int id = 0;
    int value = 0;
    bool open = false;
};

/// The twelve cards of the album.
class CollectionManager : public Singleton<CollectionManager> {
public:
    CollectionManager() { initCollect(); }

    void initCollect();
    /// Called after every use of a tool or item: the place for a rule that awards cards. There is none so far.
    void openCollect() {}
    /// A closed card for an unknown id.
    COLLECT_TYPE getCollect(int id) const;

    std::vector<COLLECT_TYPE> cards;
};

struct DAILY_TYPE {
    int day = 0;
    bool open = false;
};

/// The seven days of the reward calendar.
class DailyManager : public Singleton<DailyManager> {
public:
    DailyManager() { initDaily(); }

    void initDaily();
    void openDaily(int day);
    /// Opens the next reward day unless one has opened on this day of the month, and answers whether it did.
    bool openDailyView(int dayOfMonth = today());
    /// The day of the month of the last reward; 0 before the first.
    int getDailyTime() const { return dailyTime_; }
    void setDailyTime(int dayOfMonth) { dailyTime_ = dayOfMonth; }

    static int today();

    std::vector<DAILY_TYPE> days;

private:
    int dailyTime_ = 0;
};

}  // namespace game
