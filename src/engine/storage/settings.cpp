#include "engine/storage/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 60;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeFile(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "we");
    if (!file) return lastError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const std::error_code error = written ? std::error_code() : lastError();
    return std::fclose(file) == 0 || error ? error : lastError();
}

/// Waits until the disk holds what the system has been given for the file or folder.
void syncToDisk(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)), values_(std::make_unique<Json>(Json::object())) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;

    Json stored = Json::parse(readFile(file_).value_or(""), nullptr, false);
    if (stored.is_object()) {
        *values_ = std::move(stored);
    } else {
        unreadableFileInPlace_ = !setUnreadableFileAside();
    }
}

Settings::~Settings() {
    keepSafe();
}

bool Settings::setUnreadableFileAside() {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = file_.string() + ".unreadable-" + std::to_string(++number);
    } while (fs::exists(aside, error));

    fs::rename(file_, aside, error);
    reportError(file_.string() + ": cannot be read; " +
                (error ? "it is left alone, and nothing is saved" : "it is kept as " + aside.filename().string()));
    return !error;
}

bool Settings::getBool(const std::string& key, bool absent) const {
    const auto value = values_->find(key);
    return value != values_->end() && value->is_boolean() ? value->get<bool>() : absent;
}

int Settings::getInt(const std::string& key, int absent) const {
    const auto value = values_->find(key);
    if (value == values_->end() || !value->is_number_integer()) return absent;
    const auto number = value->get<double>();
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(number) : absent;
}

float Settings::getFloat(const std::string& key, float absent) const {
    const auto value = values_->find(key);
    return value != values_->end() && value->is_number() ? value->get<float>() : absent;
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, value);
}
void Settings::setInt(const std::string& key, int value) {
    set(key, value);
}
void Settings::setFloat(const std::string& key, float value) {
    set(key, value);
}

void Settings::set(const std::string& key, const Json& value) {
    Json& stored = (*values_)[key];
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = value;
    changed_ = true;
    framesUntilRetry_ = 0;
}

void Settings::saveChanges() {
    if (!changed_ || --framesUntilRetry_ > 0) return;
    changed_ = !write();
    framesUntilRetry_ = kFramesBetweenRetries;
}

void Settings::keepSafe() {
    if (changed_) changed_ = !write();
    if (!unsynced_) return;
    syncToDisk(file_, 0);
    // The folder holds which file the name stands for.
    syncToDisk(file_.parent_path(), O_DIRECTORY);
    unsynced_ = false;
}

bool Settings::write() {
    if (unreadableFileInPlace_ && !setUnreadableFileAside()) return false;
    unreadableFileInPlace_ = false;

    const fs::path temporary = file_.string() + ".new";
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (!error) error = writeFile(temporary, values_->dump(1) + "\n");
    if (!error) fs::rename(temporary, file_, error);
    unsynced_ = unsynced_ || !error;
    if (error) reportError(file_.string() + ": cannot be saved: " + error.message());
    return !error;
}

}  // namespace engine
