/*
 * Makes a temporary folder of its own, runs programs in it one after another and collects what
 * they print through a log file there.
 */
#include "bake/workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace bake {

Workshop::Workshop() {
    std::string name = fs::temp_directory_path() / "velmoranth-bake-XXXXXX";
    // Replaces the X's in place, so the name must be a writable string.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    // With an error code, a folder that cannot be removed does not throw out of the destructor.
    fs::remove_all(folder_, ignored);
}

// The command must have at least one word. It is taken by value because the spawn call wants
// writable strings, ended by a null pointer.
std::string Workshop::run(std::vector<std::string> command) const {
    constexpr const char* kLog = "printed.txt";
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t setUp;
    posix_spawn_file_actions_init(&setUp);
    // These run in order in the child: the folder is entered first, so the log is opened inside
    // it.
    posix_spawn_file_actions_addchdir_np(&setUp, folder_.c_str());
    posix_spawn_file_actions_addopen(&setUp, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, kLog, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &setUp, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&setUp);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0] + " cannot be run");

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed: " + read(kLog));
    }
    return read(kLog);
}

}  // namespace bake
