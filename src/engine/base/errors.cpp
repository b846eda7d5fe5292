/*
 * Prints each distinct message once and keeps it for takeErrors; taking empties the list but not
 * the set, so a message already taken stays silent until the next run.
 */
#include "engine/base/errors.h"

#include <cstdio>
#include <set>
#include <utility>

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Errors {
    std::set<std::string> reported;
    std::vector<std::string> untaken;
};

PerRun<Errors> errors;

}  // namespace

void reportError(const std::string& message) {
    if (!errors->reported.insert(message).second) return;
    std::fprintf(stderr, "error: %s\n", message.c_str());
    errors->untaken.push_back(message);
}

std::vector<std::string> takeErrors() {
    return std::exchange(errors->untaken, {});
}

}  // namespace engine
