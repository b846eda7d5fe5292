#pragma once

#include <vector>

#include "bake/job.h"

namespace bake {

/// A temporary folder in which other programs do a job's work. It goes away with the object.
class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    /// Runs a program there, with no shell, and answers what it printed. Throws with that if it fails.
    std::string run(std::vector<std::string> command) const;

    std::string read(const std::string& file) const { return readFile(folder_ / file); }
    void write(const std::string& file, const std::string& bytes) const { writeFile(folder_ / file, bytes); }

private:
    fs::path folder_;
};

}  // namespace bake
