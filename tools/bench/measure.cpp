/*
 * Takes measurements that need a separate process, either forked from this one or started as a
 * command, and reads memory figures from the kernel.
 */
#include "bench/measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace game {

Figures inFreshProcess(const std::function<Figures()>& measure) {
    int channel[2];
    if (pipe(channel) != 0) throw std::runtime_error("cannot make a pipe");
    // Text still in the buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // If this throws, the exception climbs the child's own copy of the stack, and the failing
        // exit status reaches the parent.
        const Figures figures = measure();
        _exit(write(channel[1], figures.data(), figures.size() * sizeof(double)) < 0 ? 1 : 0);
    }
    // While the parent held this end open, the read below would never see the end of the data.
    close(channel[1]);
    Figures figures;
    // Reads to the end before waiting, so the child cannot get stuck on a full pipe.
    for (double figure = 0; read(channel[0], &figure, sizeof figure) > 0;) figures.push_back(figure);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("a measurement failed");
    return figures;
}

double millisecondsUntilItSpeaks(const std::string& command) {
    std::FILE* program = nullptr;
    const double milliseconds = millisecondsOf([&] {
        // exec puts the program in the shell's place. The clock stops at the first character, and
        // pclose waits for the exit outside the timing.
        program = popen(("exec " + command).c_str(), "r");
        if (!program || std::fgetc(program) == EOF) throw std::runtime_error(command + " failed");
    });
    pclose(program);
    return milliseconds;
}

double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The kernel gives the field in kB, so 2048 becomes 2.
        if (double kibibytes = 0; word == field + ":" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("no memory figure " + field);
}

}  // namespace game
