#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/json_fwd.h"

namespace engine {

/// The key-value store that outlives a run: one flat JSON object in one file.
class Settings {
public:
    /// Loads the file. One that cannot be read, or is far larger than any save, is reported and kept aside under
    /// another name, unread.
    explicit Settings(std::filesystem::path file);
    ~Settings();

    // A value of the wrong type counts as absent. A whole number is an int, however it is written.
    bool getBool(const std::string& key, bool absent) const;
    int getInt(const std::string& key, int absent) const;
    float getFloat(const std::string& key, float absent) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    /// Called at the end of every frame. The file is replaced in one step, so it is always wholly old or wholly new,
    /// whenever the game is killed. A write that fails is reported, and tried again about once a second and at exit.
    /// So is one that would make a file larger than the store reads, which is left unwritten.
    void saveChanges();
    /// Saves what has changed, and waits until the disk holds the file, so that it outlives a loss of power too. That
    /// can take long enough to spoil a frame, so it is left until the game goes into the background, or ends.
    void keepSafe();

private:
    void set(const std::string& key, const Json& value);
    bool setUnreadableFileAside();
    bool write();

    std::filesystem::path file_;
    std::unique_ptr<Json> values_;
    bool changed_ = false;
    bool unreadableFileInPlace_ = false;
    /// Written since the disk was last waited for.
    bool unsynced_ = false;
    int framesUntilRetry_ = 0;
    /// Numbers the temporary files, which this process alone names.
    int temporaries_ = 0;
    /// Whether what killed runs left beside the file has been looked for, which the first write of a run does.
    bool leftoversRemoved_ = false;
};

Settings& settings();

/// Another run holds the store's file.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps every other run off a store's file while it lasts. Each run holds the whole store in memory and writes all of
/// it, so of two runs on one file, whichever saved last would undo all that the other had saved. The system lets go of
/// the lock when the process ends, however it ends, so a run that was killed holds nothing.
class SaveLock {
public:
    /// To be taken before the store is read. Throws `SaveInUse` if another run holds it. A lock that cannot be
    /// taken for any other reason, as in a folder that cannot be written, is reported, and the run goes on without it.
    explicit SaveLock(const std::filesystem::path& file);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    int descriptor_ = -1;
};

}  // namespace engine
