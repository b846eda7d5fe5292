#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

/// Has `forget` called at the next `startNewRun`: what was remembered last is forgotten first.
void forgetAtNewRun(std::function<void()> forget);

/// Sets all that lasts for a run, in the engine and in the game, back to how it was before its first use, as in a
/// process that has just started. For a program that plays the game more than once; no engine may be running.
void startNewRun();

/// State of the whole process that belongs to one run of the game: the caches of what was read from the assets, the
/// game's managers. Made at its first use, and made afresh at the first use after `startNewRun`. Main thread only.
template <class T>
class PerRun {
public:
    PerRun() : make_([] { return T(); }) {}
    explicit PerRun(std::function<T()> make) : make_(std::move(make)) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& get() {
        if (!value_) {
            value_.emplace(make_());
            forgetAtNewRun([this] { value_.reset(); });
        }
        return *value_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

private:
    std::function<T()> make_;
    std::optional<T> value_;
};

}  // namespace engine
