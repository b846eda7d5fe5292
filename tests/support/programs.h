#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace game {

struct ProgramResult {
    int status = 0;
    /// Both stdout and stderr.
    std::string output;
};

/// Runs a shell command in which the built programs are on the PATH.
inline ProgramResult runProgram(const std::string& command) {
    ProgramResult result;
    std::FILE* pipe = popen(("PATH='" PROGRAMS_FOLDER "':$PATH; (" + command + ") 2>&1").c_str(), "r");
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(character);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace game
