/*
 * Loads the files of the baked asset folder, each through the loader that its ending calls for.
 * The test walks the folder and hands `load` one path at a time, relative to that folder. Endings
 * that `load` does not know are passed over.
 */
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "services/skeleton_manager.h"
#include "support/play_test.h"

namespace game {
namespace {

using Assets = PlayTest;

void load(const std::string& path) {
    if (path.ends_with(".png")) {
        Image::load(path);
    } else if (path.ends_with(".csb")) {
        loadLayout(path)->run(timeline(path));
    } else if (path.ends_with(".plist")) {
        create<ParticleSystem>(path);
    } else if (path.ends_with(".mp3")) {
        audio().stopEffect(audio().playEffect(path));
    } else if (path.ends_with(".xml")) {
        EXPECT_THAT(readTextRecords(path), Not(IsEmpty())) << path;
    } else if (path.ends_with("_ske.json")) {
        // A skeleton goes by the name of its folder: `x/carp/any_ske.json` is asked for as `carp`.
        const std::string name = std::filesystem::path(path).parent_path().filename();
        EXPECT_THAT(DragonBonesManager::getInstance().getActionNodeFromDragonBones(name)->children(), SizeIs(1))
            << path;
    }
}

TEST_F(Assets, EveryBakedFileLoads) {
    launch();
    const std::filesystem::path folder = assetFolderOf("velmoranth");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        load(entry.path().lexically_relative(folder));
        // Emptied after each file, so that the next is not served from what this one left behind.
        director().purgeCaches();
    }
}

}  // namespace
}  // namespace game
