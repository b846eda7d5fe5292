#pragma once

// What all game code starts from: the engine's nodes and actions, and the design space.

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/per_run.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace game {

using namespace engine;

/// Nearly every layout is drawn for this size.
inline constexpr Size kDesignSize{1024, 768};
/// A few pop-ups and the corner buttons are drawn for this one.
inline constexpr Size kPortraitDesignSize{680, 1024};

/// A tool or button can be used only at full opacity; one step below looks the same and means busy or used up.
inline constexpr int kUsable = 255;
inline constexpr int kBusy = 254;

/// Gives a manager or layer its `getInstance()`: made on first use, and there for the rest of the run, until
/// `startNewRun`.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        static PerRun<Ref<T>> instance([] {
            if constexpr (std::derived_from<T, Node>) {
                return create<T>();
            } else {
                return std::make_shared<T>();
            }
        });
        return **instance;
    }
};

/// Children come in drawing order; a finger meets them the other way round.
inline std::vector<Node*> frontFirst(std::vector<Node*> nodes) {
    std::ranges::reverse(nodes);
    return nodes;
}

/// One of a numbered family of names: numbered("ewq_ditu/ui", 3, ".png").
inline std::string numbered(const std::string& prefix, int number, const std::string& suffix = "") {
    return prefix + std::to_string(number) + suffix;
}

}  // namespace game
