/*
 * Builds armatures from loaded data and poses their sprites from keyframes. `SkeletonFactory`
 * keeps parsed skeletons and atlases by name and gives each new `Armature` a shared skeleton.
 * `play` chooses an animation and switches updates on; `update` then advances the frame, and
 * `pose` writes it to the sprites. `update` and `pose` rely on the animation that `play` chose.
 */
#include "engine/skeleton/armature.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/documents.h"

namespace engine {

Armature::Armature(Ref<const SkeletonData> skeleton, const Atlas& atlas) : skeleton_(std::move(skeleton)) {
    const Ref<Texture> texture = textures().get(atlas.picture);
    for (const SkeletonData::Part& part : skeleton_->parts) {
        const Ref<Sprite> sprite = create<Sprite>();
        if (const auto region = atlas.regions.find(part.name); region != atlas.regions.end()) {
            sprite->setTexture(texture, region->second);
        } else {
            // The part still gets a bone, with an empty sprite, so that `bones_[i]`, `parts[i]`
            // and `tracks[i]` all mean the same part.
            reportError(atlas.picture + ": no region \"" + part.name + "\"");
        }
        sprite->setName(part.name);
        sprite->setAnchor(part.anchor);
        sprite->setPosition(part.pivot);
        bones_.push_back({sprite, {}});
    }
}

void Armature::onCreate() {
    for (const Bone& bone : bones_) add(bone.sprite);
    setTintsChildren(true);
}

void Armature::play(const std::string& animation, int times) {
    const auto found = skeleton_->animations.find(animation);
    if (found == skeleton_->animations.end()) {
        reportError(skeleton_->armature + ": no animation \"" + animation + "\"");
        return;
    }
    // This points into the map of the skeleton that `skeleton_` keeps alive, so it stays valid for
    // the armature's life.
    animation_ = &found->second;
    playsLeft_ = times;
    frame_ = 0;
    pose(0);
    setUpdating(true);
}

void Armature::update(float seconds) {
    frame_ += seconds * kKeyframesPerSecond;
    if (frame_ >= animation_->frames) {
        // A count below 1 fails the first test and loops for good. A count of 2 wraps at the first
        // end and stops at the second.
        const bool finished = playsLeft_ > 0 && --playsLeft_ == 0;
        // Wrapping keeps the surplus: frame 25.5 of 24 goes on at 1.5. The loader refuses lengths
        // of zero or less, so the division is defined.
        frame_ = finished ? animation_->frames : std::fmod(frame_, animation_->frames);
        setUpdating(!finished);
    }
    pose(frame_);
}

// Opacity is left to the game, which fades the parts itself.
void Armature::pose(float frame) {
    // Parents come first here, so a child reads transforms, scales and rotations already set for
    // this frame.
    for (const size_t i : skeleton_->poseOrder) {
        const SkeletonData::Part& part = skeleton_->parts[i];
        const Keyframes& keys = animation_->tracks[i];
        Vec2 position = part.pivot + Vec2{keys.x.at(frame), keys.y.at(frame)};
        Vec2 scale{keys.scaleX.at(frame, 1), keys.scaleY.at(frame, 1)};
        float rotation = keys.rotation.at(frame);
        if (part.parent) {
            const Bone& parent = bones_[*part.parent];
            // The sprites are siblings, so the parent's motion is applied by hand. Pivots are in
            // armature space; subtracting the parent's leaves the offset from its joint. If a
            // parent with pivot (10, 0) is moved to (15, 0), unturned and unscaled, a child at
            // (30, 0) lands at (35, 0).
            position = parent.transform.apply(position - skeleton_->parts[*part.parent].pivot);
            scale = {scale.x * parent.sprite->scaleX(), scale.y * parent.sprite->scaleY()};
            rotation += parent.sprite->rotation();
        }

        Bone& bone = bones_[i];
        bone.transform = Affine::placing(position, rotation, scale);
        bone.sprite->setPosition(position);
        bone.sprite->setScale(scale.x, scale.y);
        bone.sprite->setRotation(rotation);
        // A part without visibility keys keeps whatever visibility it was given elsewhere.
        if (keys.visible) bone.sprite->setVisible(keys.visible.at(frame) != 0);
    }
}

void SkeletonFactory::loadSkeleton(const std::string& path) {
    readJsonAsset(path, [this](const Json& json) {
        const auto skeleton = std::make_shared<const SkeletonData>(json);
        // The first skeleton of a name wins; a later one with the same name is dropped.
        skeletons_.try_emplace(skeleton->armature, skeleton);
    });
}

void SkeletonFactory::loadAtlas(const std::string& path) {
    readJsonAsset(path, [this](const Json& json) { atlases_.try_emplace(json.at("name"), Atlas(json)); });
}

void SkeletonFactory::loadLater(const std::string& skeletonPath, const std::string& atlasPath,
                                const std::string& armature) {
    later_.push_back({skeletonPath, atlasPath, armature});
}

Ref<Armature> SkeletonFactory::buildArmature(const std::string& name) {
    const auto read = [this](const Later& pair) {
        loadSkeleton(pair.skeletonPath);
        loadAtlas(pair.atlasPath);
    };
    if (!skeletons_.contains(name)) {
        if (const auto expected = std::ranges::find(later_, name, &Later::armature); expected != later_.end()) {
            read(*expected);
            later_.erase(expected);
        }
    }
    // The expected file may have held another armature, so the name is looked up again before
    // everything still waiting is read. Emptying `later_` first means the next miss doesn't read
    // those pairs again.
    if (!skeletons_.contains(name)) std::ranges::for_each(std::exchange(later_, {}), read);

    const auto skeleton = skeletons_.find(name);
    // A missing skeleton also yields `atlases_.end()`, so the one test below catches both
    // failures.
    const auto atlas = skeleton == skeletons_.end() ? atlases_.end() : atlases_.find(skeleton->second->atlas);
    if (atlas == atlases_.end()) {
        reportError("no skeleton and atlas are loaded for the armature \"" + name + "\"");
        return nullptr;
    }
    return create<Armature>(skeleton->second, atlas->second);
}

SkeletonFactory& skeletons() {
    static PerRun<SkeletonFactory> factory;
    return *factory;
}

}  // namespace engine
