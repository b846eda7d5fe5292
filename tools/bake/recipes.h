#pragma once

#include <vector>

#include "bake/job.h"

namespace bake {

/// One job for every recipe of every "*.bake.json" below the current folder, with "include" and "each" worked out.
std::vector<Job> findJobs(const fs::path& assetFolder);

/// Bakes by the recipe's kind. Throws with the recipe's file, its asset and the reason.
void run(Job& job);

}  // namespace bake
