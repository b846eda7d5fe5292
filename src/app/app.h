#pragma once

#include <ctime>

#include "engine/platform/application.h"
#include "host/java_side.h"

namespace game {

/// The game as the engine sees it. One at a time: its managers last until `startNewRun`.
class App : public engine::Application {
public:
    /// `javaSide` must outlive the app.
    explicit App(JavaSide& javaSide, unsigned seed = static_cast<unsigned>(std::time(nullptr)))
        : javaSide_(javaSide), seed_(seed) {}

    std::string title() const override { return "Velmoranth"; }
    engine::ContextAttributes contextAttributes() const override {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
    }

    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    JavaSide& javaSide_;
    unsigned seed_;
};

/// Sets up the one root scene of the whole run: the saved progress, the four layers and the banner's strip.
class GameMain {
public:
    static void onRun(unsigned seed);
};

}  // namespace game
