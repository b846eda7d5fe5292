#pragma once

#include <functional>
#include <vector>

#include "engine/input/dispatcher.h"
#include "engine/scene/node.h"

namespace engine {

/// The game advances in steps of this length, whatever the display's refresh rate.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Owns the running scene and moves it through time.
class Director {
public:
    explicit Director(Size windowSize) : windowSize_(windowSize) {}

    /// The game's size in window points, fixed at launch.
    Size windowSize() const { return windowSize_; }
    /// The part of the window that no notch or rounded corner covers: on a desktop, all of it.
    Rect safeArea() const { return Rect::from({}, windowSize_); }

    void runScene(Ref<Node> scene);
    /// Null before the first `runScene`.
    Node* scene() const { return scene_.get(); }
    InputDispatcher& input() { return input_; }

    /// One frame of game time: actions, then updates; then removed nodes are destroyed and settings saved.
    void step();
    /// Runs the task before the next frame, outside every action and touch.
    void betweenFrames(std::function<void()> task) { tasks_.push_back(std::move(task)); }
    /// Draws the scene to the renderer's current target.
    void draw();

    void stopFrameLoop() { stopped_ = true; }
    void startFrameLoop() { stopped_ = false; }
    bool isFrameLoopStopped() const { return stopped_; }

    /// Asks the program to end after this frame.
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }

    /// Frees the textures that nothing uses.
    void purgeCaches();

    void keepUntilFrameEnd(Ref<Node> removed) { removed_.push_back(std::move(removed)); }

private:
    /// A node with work to do in this frame. Actions started during the frame wait for the next one.
    struct Busy {
        Node* node;
        size_t actionCount;
    };

    Size windowSize_;
    Ref<Node> scene_;
    InputDispatcher input_;
    std::vector<Ref<Node>> removed_;
    std::vector<Busy> busy_;
    std::vector<std::function<void()>> tasks_;
    bool stopped_ = false;
    bool quitting_ = false;
};

Director& director();

inline Size windowSize() {
    return director().windowSize();
}

/// A node as large as the window: the scene itself, or one of the sheets stacked on it.
class Layer : public Node {
public:
    Layer() { setSize(windowSize()); }
};

}  // namespace engine
