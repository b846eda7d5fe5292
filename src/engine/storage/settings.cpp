#include "engine/storage/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesBetweenRetries = 60;
constexpr int kNamesToTry = 100;
/// A save holds a few kilobytes. A file far larger is no save of ours, and reading it whole could take all the memory
/// there is, or stall every frame that writes it back.
constexpr std::uintmax_t kLargestFile = 1 << 20;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Makes the file, which must not exist yet, and writes the bytes into it. A file that cannot be written whole is
/// removed.
std::error_code writeNewFile(const fs::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wxe");
    if (!file) return lastError();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    std::error_code error = written ? std::error_code() : lastError();
    if (std::fclose(file) != 0 && !error) error = lastError();
    if (error) std::remove(path.c_str());
    return error;
}

/// Writes the bytes into a new file beside `file`, under a name of its own that ends in `number`, and answers its path
/// in `written`. A name that is taken, by what a killed run left or by a folder, is passed over for the next number, so
/// that nothing in the folder can stop the game from saving.
std::error_code writeBeside(const fs::path& file, int& number, const std::string& bytes, fs::path& written) {
    std::error_code error;
    for (int tries = 0; tries < kNamesToTry; ++tries, ++number) {
        written = file.string() + ".new-" + std::to_string(getpid()) + "-" + std::to_string(number);
        error = writeNewFile(written, bytes);
        if (error != std::errc::file_exists) break;
    }
    return error;
}

/// The whole number that `text` is written as, and nothing else: no sign, no leading zero.
std::optional<long> wholeNumber(std::string_view text) {
    long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < 0 || std::to_string(number) != text) return std::nullopt;
    return number;
}

/// The process that wrote the file, if its name is one that `writeBeside` gives beside `file`.
std::optional<pid_t> writerOf(const fs::path& file, std::string_view name) {
    const std::string prefix = file.filename().string() + ".new-";
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !wholeNumber(name.substr(dash + 1))) return std::nullopt;
    const std::optional<long> process = wholeNumber(name.substr(0, dash));
    if (!process || *process == 0 || *process > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(*process);
}

/// Removes the new files that runs killed before putting them in place have left beside `file`. Another run of the
/// game may be about to put its own in place, so a file goes only when no process has its writer's number any more.
/// This process makes its own only while it writes, so one under its number was left by an earlier holder of it.
void removeLeftovers(const fs::path& file) {
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(file, entry->path().filename().string());
        std::error_code ignored;
        if (!writer || entry->symlink_status(ignored).type() != fs::file_type::regular) continue;
        if (*writer == getpid() || (kill(*writer, 0) != 0 && errno == ESRCH)) fs::remove(entry->path(), ignored);
    }
}

/// Waits until the disk holds what the system has been given for the file or folder.
void syncToDisk(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

/// Takes the bool and number values of a JSON object. A value nested in it is passed over, however deep, and so is its
/// key: the store holds nothing else, and keeping it would only make the file to write larger. The parser keeps its
/// place in a list of its own, so that no depth of the file reaches the stack.
class ScalarValues final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return leaveOut(); }
    bool boolean(bool value) override { return keep(value); }
    bool number_integer(number_integer_t value) override { return keep(value); }
    bool number_unsigned(number_unsigned_t value) override { return keep(value); }
    bool number_float(number_float_t value, const string_t&) override { return keep(value); }
    bool string(string_t&) override { return leaveOut(); }
    bool binary(binary_t&) override { return leaveOut(); }
    bool start_object(std::size_t) override { return enter(); }
    // A file that is a list is not a store at all.
    bool start_array(std::size_t) override { return depth_ > 0 && enter(); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    Json values = Json::object();

private:
    bool enter() {
        if (depth_ == 1) values.erase(key_);
        ++depth_;
        return true;
    }
    bool leave() {
        --depth_;
        return true;
    }
    bool keep(const Json& value) {
        if (depth_ == 1) values[key_] = value;
        return depth_ > 0;
    }
    bool leaveOut() {
        if (depth_ == 1) values.erase(key_);
        return depth_ > 0;
    }

    std::string key_;
    std::size_t depth_ = 0;
};

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)), values_(std::make_unique<Json>(Json::object())) {
    std::error_code ignored;
    if (!fs::exists(file_, ignored)) return;

    ScalarValues stored;
    if (Json::sax_parse(readFile(file_, kLargestFile).value_or(""), &stored)) {
        *values_ = std::move(stored.values);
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
    if (value == values_->end() || !value->is_number()) return absent;
    const auto number = value->get<double>();
    // Another writer may give a whole number as 9.0; 9.5 is no count of anything.
    const bool whole = value->is_number_integer() || std::trunc(number) == number;
    const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    return whole && fits ? static_cast<int>(number) : absent;
}

float Settings::getFloat(const std::string& key, float absent) const {
    const auto value = values_->find(key);
    if (value == values_->end() || !value->is_number()) return absent;
    const auto number = value->get<double>();
    const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(number) : absent;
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

    // A file that the store would not read again must never take the place of one that it read. One key a line is
    // easier to look through, but costs three bytes a key more than the file that another writer may have given it.
    std::string bytes = values_->dump(1) + "\n";
    if (bytes.size() > kLargestFile) bytes = values_->dump() + "\n";
    if (bytes.size() > kLargestFile) {
        // Only a file of far more keys than the game has, or of numbers written shorter than they are written back.
        reportError(file_.string() + ": cannot be saved: it would be larger than a save may be, and never read again");
        return false;
    }
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (!error && !leftoversRemoved_) {
        removeLeftovers(file_);
        leftoversRemoved_ = true;
    }
    fs::path temporary;
    if (!error) error = writeBeside(file_, ++temporaries_, bytes, temporary);
    if (!error) {
        fs::rename(temporary, file_, error);
        std::error_code ignored;
        if (error) fs::remove(temporary, ignored);
    }
    unsynced_ = unsynced_ || !error;
    if (error) reportError(file_.string() + ": cannot be saved: " + error.message());
    return !error;
}

SaveLock::SaveLock(const fs::path& file) {
    const fs::path lock = file.string() + ".lock";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Not handed on to the programs that the game starts, which would hold the lock for as long as they last.
    descriptor_ = error ? -1 : open(lock.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor_ < 0 && !error) error = lastError();
    while (!error && flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) {
            close(descriptor_);
            throw SaveInUse(file.parent_path().string() + " is in use: another run keeps its progress there");
        }
        error = lastError();
    }
    if (error)
        reportError(lock.string() + ": cannot be taken, so another run could share the save: " + error.message());
}

SaveLock::~SaveLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
