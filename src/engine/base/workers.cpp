/*
 * A queue feeds the threads: push adds a job under the lock and wakes one thread, which takes the
 * oldest job and runs it with the lock released.
 */
#include "engine/base/workers.h"

namespace engine {

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        try {
            threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
        } catch (const std::system_error&) {
            break;
        }
    }
}

Workers::~Workers() {
    // All are asked before the first is joined, so they wind down side by side.
    for (std::jthread& thread : threads_) thread.request_stop();
    wake_.notify_all();
}

void Workers::push(std::function<void()> job) {
    if (threads_.empty()) {
        // No thread could be started: the job is done here and now.
        job();
        return;
    }
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            // With jobs still queued the wait answers true even after a stop request; the second
            // test drops them.
            if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace engine
