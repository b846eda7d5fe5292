#include "engine/base/workers.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Workers, DoEveryJobAndHandOnWhatItAnswersOrThrows) {
    // With no thread to spare, each job is done as it is given.
    for (const unsigned threads : {0u, 3u}) {
        SCOPED_TRACE(threads);
        Workers workers(threads);
        std::vector<std::future<int>> results;
        for (int i = 0; i < 40; ++i) {
            results.push_back(workers.submit([i] {
                if (i == 7) throw std::runtime_error("seven");
                return i * i;
            }));
        }
        for (int i = 0; i < 40; ++i) {
            if (i == 7) {
                EXPECT_THROW(results[i].get(), std::runtime_error);
            } else {
                EXPECT_EQ(results[i].get(), i * i);
            }
        }
    }
}

}  // namespace
}  // namespace engine
