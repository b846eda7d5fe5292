// Every test starts from a fresh game, as it would in a process of its own: CTest runs each alone, while a maintainer
// or an editor may run them all in one process, in any order.

#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/per_run.h"

namespace game {
namespace {

/// Before each test: the game's managers, the engine's caches and the environment as they were at the start.
class FreshGame : public testing::EmptyTestEventListener {
public:
    FreshGame() {
        for (char** entry = environ; *entry; ++entry) {
            const std::string pair = *entry;
            const size_t equals = pair.find('=');
            if (equals != std::string::npos) environment_.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
        }
    }

    void OnTestStart(const testing::TestInfo& /*test*/) override {
        engine::startNewRun();
        clearenv();
        for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> environment_;
};

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new game::FreshGame);
    return RUN_ALL_TESTS();
}
