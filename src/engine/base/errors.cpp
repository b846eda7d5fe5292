#include "engine/base/errors.h"

#include <cstdio>
#include <set>
#include <utility>

namespace engine {
namespace {

std::vector<std::string> untaken;

}  // namespace

void reportError(const std::string& message) {
    static std::set<std::string> reported;
    if (!reported.insert(message).second) return;
    std::fprintf(stderr, "error: %s\n", message.c_str());
    untaken.push_back(message);
}

std::vector<std::string> takeErrors() {
    return std::exchange(untaken, {});
}

}  // namespace engine
