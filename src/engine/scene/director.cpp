#include "engine/scene/director.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/settings.h"

namespace engine {

void Director::runScene(Ref<Node> scene) {
    if (scene_) {
        scene_->exit();
        keepUntilFrameEnd(scene_);
    }
    scene_ = std::move(scene);
    scene_->enter();
}

void Director::step() {
    if (stopped_ || !scene_) return;

    for (const auto& task : std::exchange(tasks_, {})) task();

    busy_.clear();
    scene_->walk([this](Node& node) {
        if (node.updating_ || !node.actions_.empty()) busy_.push_back({&node, node.actions_.size()});
    });
    for (const Busy& busy : busy_) busy.node->advanceActions(busy.actionCount, kFrameSeconds);
    for (const Busy& busy : busy_) {
        if (busy.node->running_ && busy.node->updating_) busy.node->update(static_cast<float>(kFrameSeconds));
    }

    removed_.clear();
    // The pictures asked for in this frame have been unpacked on other threads meanwhile; they are all in place before
    // it is drawn.
    textures().finishAll();
    settings().saveChanges();
}

void Director::draw() {
    if (scene_) scene_->render(renderer(), {}, {});
}

void Director::purgeCaches() {
    textures().purge();
    audio().purge();
    // The heap keeps what it has once held (see the engine's start), which costs the next scene nothing; but what the
    // last one left in pieces would pile up over many scene changes, so it goes back to the system here.
    malloc_trim(0);
}

}  // namespace engine
