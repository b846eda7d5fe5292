#include "engine/base/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& forgetting() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

}  // namespace

void forgetAtNewRun(std::function<void()> forget) {
    forgetting().push_back(std::move(forget));
}

void startNewRun() {
    // Whatever a value's end makes anew belongs to the new run, and stays.
    std::vector<std::function<void()>> forgets = std::exchange(forgetting(), {});
    while (!forgets.empty()) {
        const std::function<void()> forget = std::move(forgets.back());
        forgets.pop_back();
        forget();
    }
}

}  // namespace engine
