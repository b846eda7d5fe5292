#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/keyframes.h"
#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace engine {

/// One node of a layout file. docs/formats.md describes the fields.
struct LayoutPart {
    enum class Kind { Node, Sprite, Bar, Label, Particles, Armature };

    /// Keyframes that the node plays over and over by itself, whatever the timeline does.
    struct Loop {
        Keyframes keyframes;
        float frames = 0;
        float start = 0;
    };

    std::string file;
    Kind kind = Kind::Node;
    /// The picture, font, particle file or armature that the kind calls for.
    std::string asset;
    /// A label's text or an armature's animation.
    std::string text;
    std::string name;
    int tag = 0;
    int zOrder = 0;
    Vec2 position;
    Vec2 scale;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    float rotation = 0;
    float percent = 0;
    int opacity = 0;
    Color color;
    bool visible = true;
    std::optional<Keyframes> tracks;
    std::optional<Loop> loop;
    std::vector<Ref<const LayoutPart>> children;
};

struct LayoutData {
    struct Clip {
        float first = 0;
        float last = 0;
    };

    Ref<const LayoutPart> root;
    /// The whole timeline has the empty name.
    std::map<std::string, Clip> clips;
};

/// Parsed once for the whole run. Null, after a report, if the file is missing or malformed.
const LayoutData* layoutData(const std::string& path);

}  // namespace engine
