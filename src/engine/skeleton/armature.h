#pragma once

#include <utility>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// An animated skeleton on screen. Its children are its parts, one sprite each.
class Armature : public Node {
public:
    /// The play count that leaves it to the data, which always loops.
    static constexpr int kLoop = -1;

    Armature(Ref<const SkeletonData> skeleton, const Atlas& atlas);

    /// Plays the animation that many times and holds its last frame; loops for a count below 1.
    void play(const std::string& animation, int times = kLoop);

private:
    struct Bone {
        Ref<Sprite> sprite;
        Affine transform;
    };

    void onCreate() override;
    void update(float seconds) override;
    void pose(float frame);

    Ref<const SkeletonData> skeleton_;
    std::vector<Bone> bones_;
    const SkeletonData::Animation* animation_ = nullptr;
    float frame_ = 0;
    int playsLeft_ = 0;
};

/// Holds parsed skeletons and atlases, and builds armatures from them. Pictures are loaded when first needed.
class SkeletonFactory {
public:
    void loadSkeleton(const std::string& path);
    void loadAtlas(const std::string& path);
    /// Reads the pair only when it is needed: a hundred of them would hold up the first picture, and any scene that is
    /// built first. With the name of the armature that the skeleton is expected to hold, that is when that armature is
    /// first asked for; without, or if no pair is expected to hold the one asked for, when any is.
    void loadLater(const std::string& skeletonPath, const std::string& atlasPath, const std::string& armature = "");

    /// Null, after a report, for a name that no loaded skeleton has.
    Ref<Armature> buildArmature(const std::string& name);

private:
    struct Later {
        std::string skeletonPath;
        std::string atlasPath;
        std::string armature;
    };

    std::vector<Later> later_;
    std::map<std::string, Ref<const SkeletonData>> skeletons_;
    std::map<std::string, Atlas> atlases_;
};

SkeletonFactory& skeletons();

}  // namespace engine
