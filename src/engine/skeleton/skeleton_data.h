#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/keyframes.h"
#include "engine/base/geometry.h"

namespace engine {

/// A skeleton file: rigid parts on a tree of bones, and how they move. docs/formats.md describes the fields.
struct SkeletonData {
    /// A bone, and the atlas region of the same name that it carries.
    struct Part {
        std::string name;
        std::optional<size_t> parent;
        /// Where the joint rests, in the armature's space.
        Vec2 pivot;
        /// The joint within the region, in fractions of its size.
        Vec2 anchor;
    };
    struct Animation {
        float frames = 0;
        /// One for each part.
        std::vector<Keyframes> tracks;
    };

    explicit SkeletonData(const Json& json);

    std::string armature;
    std::string atlas;
    /// From the back to the front.
    std::vector<Part> parts;
    /// Indices into `parts`, every parent ahead of its children.
    std::vector<size_t> poseOrder;
    std::map<std::string, Animation> animations;
};

}  // namespace engine
