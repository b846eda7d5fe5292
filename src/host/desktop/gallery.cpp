#include "host/desktop/gallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <optional>

#include "engine/base/errors.h"
#include "host/desktop/panels.h"
#include "host/desktop/user_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[16];
    return {date, std::strftime(date, sizeof date, "%Y-%m-%d", localtime_r(&now, &local))};
}

std::optional<pid_t> startMailProgram(const fs::path& attachment) {
    const char* arguments[] = {"xdg-email", "--subject", "Velmoranth", "--attach", attachment.c_str(), nullptr};
    // The mail program may outlive the game, and must not keep the game's files and devices open.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, arguments[0], &files, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? std::optional(process) : std::nullopt;
}

/// Whether the file ends as a PNG picture does, which a write cut short (a full disk, say) never does.
bool isWholePicture(const fs::path& picture) {
    static constexpr std::string_view kEnd("IEND\xAE\x42\x60\x82", 8);
    std::ifstream file(picture, std::ios::binary | std::ios::ate);
    if (!file || file.tellg() < std::ssize(kEnd)) return false;
    std::string tail(kEnd.size(), '\0');
    file.seekg(-std::ssize(kEnd), std::ios::end);
    return file.read(tail.data(), std::ssize(tail)) && tail == kEnd;
}

/// The game writes the picture as soon as it has the path, so by the next frame it is there, or the writing failed.
void checkWritten(const fs::path& picture) {
    if (isWholePicture(picture)) return;
    std::error_code error;
    // Nothing was at the path when it was handed out, so whatever is there now is what is left of our picture.
    if (fs::is_regular_file(fs::symlink_status(picture, error))) fs::remove(picture, error);
    showNotice("not_saved", shortPath(picture.parent_path()));
}

/// Looks once a frame whether the mail program has ended, and speaks up if it has failed.
class MailWatcher : public Node {
public:
    MailWatcher(pid_t process, fs::path picture) : process_(process), picture_(std::move(picture)) {
        setName("phone_mail");
        setUpdating(true);
    }

private:
    void update(float) override {
        int status = 0;
        if (waitpid(process_, &status, WNOHANG) == 0) return;
        if (status != 0) showNotice("not_mailed", shortPath(picture_));
        removeFromParent();
    }

    pid_t process_;
    fs::path picture_;
};

}  // namespace

fs::path Gallery::newPicturePath() {
    const fs::path folder = userPicturesFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) {
        reportError(folder.string() + ": pictures cannot be saved here");
        showNotice("not_saved", shortPath(folder));
        return {};
    }

    int number = 0;
    do {
        picture_ = folder / numbered("Velmoranth-" + today() + "-", ++number, ".png");
    } while (fs::exists(fs::symlink_status(picture_, error)));
    director().betweenFrames([picture = picture_] { checkWritten(picture); });
    return picture_;
}

void Gallery::announce() const {
    showNotice("saved", shortPath(picture_));
}

void Gallery::mail() const {
    if (const std::optional<pid_t> process = startMailProgram(picture_)) {
        director().scene()->addNew<MailWatcher>(*process, picture_);
    } else {
        showNotice("not_mailed", shortPath(picture_));
    }
}

}  // namespace game
