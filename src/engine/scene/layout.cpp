/*
 * Turns parsed layout parts into live nodes and moves those nodes by keyframes. Each built node is
 * given its part, and posing reads the resting position back from there, so the part must be set
 * before anything animates the node. Loops start as the tree is built, while a timeline is an
 * action that looks up its nodes below the root it is given, by the file their parts name.
 */
#include "engine/scene/layout.h"

#include "engine/actions/actions.h"
#include "engine/base/errors.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layout_data.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_bar.h"

namespace engine {
namespace {

/// Sets only what has a track, so the code is free to change the rest.
void pose(Node& node, const Keyframes& keys, float frame) {
    // Position keys are offsets from the resting place, so x at rest 100 with a key of 20 gives
    // 120. The other tracks hold absolute values.
    const Vec2 rest = node.layoutPart()->position;
    if (keys.x) node.setX(rest.x + keys.x.at(frame));
    if (keys.y) node.setY(rest.y + keys.y.at(frame));
    if (keys.rotation) node.setRotation(keys.rotation.at(frame));
    if (keys.scaleX) node.setScaleX(keys.scaleX.at(frame));
    if (keys.scaleY) node.setScaleY(keys.scaleY.at(frame));
    if (keys.opacity) node.setOpacity(static_cast<int>(std::lround(keys.opacity.at(frame))));
    if (keys.visible) node.setVisible(keys.visible.at(frame) != 0);
}

// The action refers to the loop without copying it, so the layout part must outlive the action.
void startLoop(Node& node, const LayoutPart::Loop& loop) {
    pose(node, loop.keyframes, loop.start);
    node.run(repeatForever(tween(loop.frames / kKeyframesPerSecond, [&loop](Node& looping, float t) {
        // With 60 frames and a start of 45, t = 0.5 gives 75, which wraps to 15. At t = 1 it is
        // back at 45, so the repeat joins without a jump.
        pose(looping, loop.keyframes, std::fmod(loop.start + t * loop.frames, loop.frames));
    })));
}

Ref<Node> createKind(const LayoutPart& part) {
    switch (part.kind) {
        case LayoutPart::Kind::Sprite:
            return create<Sprite>(part.asset);
        case LayoutPart::Kind::Bar:
            return create<LoadingBar>(part.asset, part.percent);
        case LayoutPart::Kind::Label:
            return create<Label>(part.asset, part.text);
        case LayoutPart::Kind::Particles:
            return create<ParticleSystem>(part.asset);
        case LayoutPart::Kind::Armature:
            // An armature that cannot be built leaves the switch and becomes a plain node, so its
            // children and name still have a place in the tree.
            if (const Ref<Armature> armature = skeletons().buildArmature(part.asset)) {
                armature->play(part.text);
                return armature;
            }
            break;
        case LayoutPart::Kind::Node:
            break;
    }
    return create<Node>();
}

Ref<Node> build(const Ref<const LayoutPart>& part) {
    Ref<Node> node = createKind(*part);
    node->setLayoutPart(part);
    node->setTintsChildren(true);
    node->setName(part->name);
    node->setTag(part->tag);
    node->setPosition(part->position);
    node->setScale(part->scale.x, part->scale.y);
    node->setRotation(part->rotation);
    node->setOpacity(part->opacity);
    node->setColor(part->color);
    node->setVisible(part->visible);
    if (part->anchor) node->setAnchor(*part->anchor);
    if (part->size) node->setSize(*part->size);
    // Comes after the resting values are set, which would otherwise overwrite the loop's first
    // pose.
    if (part->loop) startLoop(*node, *part->loop);
    for (const auto& child : part->children) node->add(build(child), child->zOrder);
    return node;
}

/// Finds the animated nodes of one layout below `root`, and answers what poses them along the clip.
TweenAction::Apply startClip(Node& root, const std::string& file, LayoutData::Clip clip) {
    // Weak handles, since a node may be destroyed while the clip is still running; it is then
    // passed over.
    std::vector<Weak<Node>> animated;
    root.walk([&](Node& node) {
        const LayoutPart* part = node.layoutPart();
        // The file check leaves out nodes of other layouts that were added below this root, as
        // they have their own timelines.
        if (part && part->tracks && part->file == file) animated.emplace_back(node);
    });
    TweenAction::Apply apply = [animated = std::move(animated), clip](Node&, float t) {
        for (const Weak<Node>& node : animated) {
            if (node) pose(*node, *node->layoutPart()->tracks, std::lerp(clip.first, clip.last, t));
        }
    };
    apply(root, 0);  // The resting pose must not show for a frame.
    return apply;
}

class Preloader : public Node {
public:
    Preloader() { setUpdating(true); }

    void expect(const LayoutPart& part) {
        if (!part.asset.empty()) waiting_.push_back(&part);
        for (const auto& child : part.children) expect(*child);
    }

private:
    void update(float) override {
        constexpr size_t kFrames = 10;
        // Multiplying before dividing spreads the work without losing a remainder: 25 assets give
        // 2 after the first update, 5 after the second and all 25 after the tenth.
        const size_t due = waiting_.size() * ++frames_ / kFrames;
        while (held_.size() < due) held_.push_back(createKind(*waiting_[held_.size()]));
        setUpdating(frames_ < kFrames);
    }

    std::vector<const LayoutPart*> waiting_;
    /// Never shown: they only keep their pictures in use.
    std::vector<Ref<Node>> held_;
    size_t frames_ = 0;
};

}  // namespace

Ref<Node> preloading(const std::vector<std::string>& layouts) {
    const Ref<Preloader> preloader = create<Preloader>();
    for (const std::string& path : layouts) {
        // Keeps bare pointers to the parts, which belong to the parsed layouts that `layoutData`
        // holds for the run. A layout that cannot be read is passed over.
        if (const LayoutData* data = layoutData(path)) preloader->expect(*data->root);
    }
    return preloader;
}

Ref<Node> loadLayout(const std::string& path) {
    if (const LayoutData* data = layoutData(path)) return build(data->root);
    Ref<Node> empty = create<Node>();
    // The empty node still carries the path, so that a failed lookup in it can name the file.
    empty->setLayoutPart(std::make_shared<LayoutPart>(LayoutPart{.file = path}));
    return empty;
}

Action timeline(const std::string& path, const Playback& playback) {
    const LayoutData* data = layoutData(path);
    if (!data) return delay(0);
    const auto found = data->clips.find(playback.clip);
    if (found == data->clips.end()) {
        // An unknown clip gives an action of no length, so the caller always gets something it can
        // run.
        reportError(path + ": no clip \"" + playback.clip + "\"");
        return delay(0);
    }

    const LayoutData::Clip clip = found->second;
    const float seconds = (clip.last - clip.first) / kKeyframesPerSecond / playback.speed;
    Action once =
        std::make_unique<TweenAction>(seconds, [path, clip](Node& root) { return startClip(root, path, clip); });
    // A clip without length is played once even if a loop is asked for, as repeating it would take
    // up no time.
    return playback.loop && seconds > 0 ? repeatForever(std::move(once)) : std::move(once);
}

}  // namespace engine
