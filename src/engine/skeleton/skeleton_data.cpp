/*
 * Parses a skeleton document and checks it on the way. Part names become indices, parts are
 * ordered for posing, and each animation gets one set of tracks per part. A failed check throws
 * from the constructor, so no half-read skeleton gets out.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/storage/documents.h"

namespace engine {
namespace {

using Parts = std::vector<SkeletonData::Part>;

size_t indexOf(const Parts& parts, const std::string& name) {
    const auto part = std::ranges::find(parts, name, &SkeletonData::Part::name);
    if (part == parts.end()) throw std::runtime_error("no part \"" + name + "\"");
    return static_cast<size_t>(part - parts.begin());
}

std::vector<size_t> parentsFirst(const Parts& parts) {
    std::vector<size_t> order;
    const auto addChildrenOf = [&](std::optional<size_t> parent) {
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].parent == parent) order.push_back(i);
        }
    };
    addChildrenOf(std::nullopt);
    // `order` grows while it is walked, level by level. If part 0 hangs on 2, and 2 on the root 1,
    // the result is 1, 2, 0. Parts in a cycle are never reached from a root, which leaves `order`
    // short.
    for (size_t done = 0; done < order.size(); ++done) addChildrenOf(order[done]);
    if (order.size() != parts.size()) throw std::runtime_error("a part is its own ancestor");
    return order;
}

}  // namespace

SkeletonData::SkeletonData(const Json& json) : armature(json.at("armature")), atlas(json.at("atlas")) {
    const Json& listed = json.at("parts");
    for (const Json& part : listed)
        parts.push_back({part.at("name"), std::nullopt, part.at("pivot"), part.at("anchor")});
    // This needs a second pass because a part may name a parent listed after it.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (listed[i].contains("parent")) parts[i].parent = indexOf(parts, listed[i]["parent"]);
    }
    poseOrder = parentsFirst(parts);

    for (const auto& [name, source] : json.at("animations").items()) {
        // Parts that the animation doesn't mention keep default `Keyframes`.
        Animation animation{source.at("frames"), std::vector<Keyframes>(parts.size())};
        if (animation.frames <= 0) throw std::runtime_error("\"" + name + "\" has no frames");
        for (const auto& [part, tracks] : source.at("tracks").items()) {
            animation.tracks[indexOf(parts, part)] = Keyframes(tracks);
        }
        animations[name] = std::move(animation);
    }
}

}  // namespace engine
