#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

/// Builds the nodes of a layout file. A file that cannot be read is reported and gives an empty node.
Ref<Node> loadLayout(const std::string& path);

/// A node that loads the pictures of layouts over its first ten frames, and holds them for as long as it lives. With it
/// in the scene, those layouts open later without a stumble.
Ref<Node> preloading(const std::vector<std::string>& layouts);

struct Playback {
    /// A named clip; empty for the whole timeline.
    std::string clip;
    bool loop = false;
    float speed = 1;
};

/// A layout's timeline, to be run on the root of a tree loaded from the same file.
Action timeline(const std::string& path, const Playback& playback = {});

}  // namespace engine
