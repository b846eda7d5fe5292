#pragma once

#include "frame/prelude.h"

namespace game {

/// Species are tagged from 1 to this.
inline constexpr int kSpeciesCount = 30;

/// Reads and writes the saved progress. Every key of the save file is in its source file, and nowhere else.
class LocalManager : public Singleton<LocalManager> {
public:
    /// At launch: the language, the sound switch and the records.
    static void readLocal();
    /// At the title: level, experience and the caught fish, into the game data.
    static void readPlayer();

    static void writeLocal_Language();
    static void writeLocal_Sound();
    static void writeLocal_Map();
    static void writeLocal_Collect();
    static void writeLocal_Trophy();
    static void writeLocal_Daily();
    static void writeLevel();
    static void writeCaughtFish();

    /// True until the cleaning scene has been opened once.
    static bool isFirstCleaning();
    static void writeFirstCleaningSeen();
};

}  // namespace game
