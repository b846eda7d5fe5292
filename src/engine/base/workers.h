#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// Threads that carry out jobs away from the main thread, each as soon as one of them is free, in the order given.
/// Jobs not yet begun when the workers go are dropped, and their futures then hold a broken promise.
class Workers {
public:
    explicit Workers(unsigned count);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers();

    /// What the job answers or throws, once it is done.
    template <class Job>
    std::future<std::invoke_result_t<Job>> submit(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

private:
    void push(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    /// Last, so that they stop before what they use goes.
    std::vector<std::jthread> threads_;
};

}  // namespace engine
