// Measures the game beside its references, and prints the tables of docs/speed.md.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/scenarios.h"

namespace game {
namespace {

// The names serve both as words on the command line and as row titles, and the order here is the
// order of the rows.
constexpr std::pair<CURRENTSCENE, const char*> kScenes[] = {
    {SCENE_HOME, "title"},           {SCENE_MAP, "map"},
    {SCENE_YUGANG, "tank"},          {SCENE_WEISHI, "feeding"},
    {SCENE_ZHUANGSHI, "decorating"}, {SCENE_QINGLI, "cleaning"},
    {SCENE_DALAO, "catching"},       {SCENE_XUANZE, "pond chooser"},
    {SCENE_YUTANG_1, "pond 1"},      {SCENE_YUTANG_2, "pond 2"},
    {SCENE_YUTANG_3, "pond 3"},      {SCENE_ZHENSUO, "clinic"},
    {SCENE_HUAZHUANG, "make-up"},    {SCENE_ZHUANGBAN, "dress-up"},
    {SCENE_TROPHY, "trophy room"},
};

/// A name that is no scene's would leave out its row, and the run would look like one that measured it.
void refuseUnknownScenes(const std::vector<std::string>& names) {
    // Called before anything is measured, so a typing mistake costs no long run. The message lists
    // all the names: "no scene 'pond'; the scenes are: title, map, ...".
    for (const std::string& name : names) {
        if (std::ranges::find(kScenes, name, &std::pair<CURRENTSCENE, const char*>::second) != std::end(kScenes))
            continue;
        std::string refusal = "no scene '";
        refusal.append(name).append("'; the scenes are");
        const char* before = ": ";
        for (const auto& scene : kScenes) {
            refusal.append(before).append(scene.second);
            before = ", ";
        }
        throw std::invalid_argument(refusal);
    }
}

// Fills all five columns of kBasicsHeader; 6 ms against 5 ms gives 1.20 x. The target is only
// printed beside the figure, never compared with it.
void printAgainst(const char* what, double figure, double reference, const char* unit, const char* target) {
    std::printf("| %s | %.1f %s | %.1f %s | %.2f x | %s |\n", what, figure, unit, reference, unit, figure / reference,
                target);
}

// Leaves the reference and ratio cells blank, so that the target still falls in the fifth column.
void printAlone(const char* what, double figure, const char* unit, const char* target) {
    std::printf("| %s | %.2f %s | | | %s |\n", what, figure, unit, target);
}

void printFirstPicture() {
    if (!std::getenv("DISPLAY")) {
        std::puts("| first picture | needs a display: try xvfb-run | | | |");
        return;
    }
    // The bare window program must lie in the same folder as this one. The game's side is this
    // very program, started again in its "first-picture" mode.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    Figures game;
    Figures bare;
    for (int run = 0; run < 15; ++run) {
        // The two take turns, so a slow spell of the machine touches both. The quotes keep a path
        // with spaces whole in the shell.
        game.push_back(millisecondsUntilItSpeaks("'" + self.string() + "' first-picture"));
        bare.push_back(millisecondsUntilItSpeaks("'" + (self.parent_path() / "velmoranth-bare-window").string() + "'"));
    }
    printAgainst("first picture, against a bare window", percentile(game, 0.5), percentile(bare, 0.5), "ms", "1.3 x");
}

constexpr const char* kBasicsHeader = "| what | game | reference | ratio | target |\n|---|---|---|---|---|";

void printPhoto() {
    // The indices follow the order in which photoSave answers.
    const Figures photo = inFreshProcess(photoSave);
    printAlone("saving a photo of the tank at once, median", photo[0], "ms", "16.7 ms");
    printAlone("saving a photo of the tank at once, longest", photo[1], "ms", "16.7 ms");
    printAlone("saving it after half a second of the preview, longest", photo[2], "ms", "16.7 ms");
    printAlone("longest frame of that half second", photo[3], "ms", "16.7 ms");
}

// Four seeds of 30 minutes each make up the two hours. Each seed has its own process, so the
// memory peak of one does not carry over to the next.
void printRoughPlay(double bareWindowMemory) {
    Figures worst(3);
    for (unsigned seed = 1; seed <= 4; ++seed) {
        const Figures run = inFreshProcess([seed] { return roughPlay(seed, 30); });
        // Keeps the worst of each figure on its own: longest updates of 9, 14, 11 and 10 ms give
        // 14, whichever seed had the highest memory.
        for (size_t i = 0; i < worst.size(); ++i) worst[i] = std::max(worst[i], run[i]);
    }
    printAlone("longest update in two hours of rough play", worst[0], "ms", "16.7 ms");
    printAlone("longest one behind the curtain", worst[1], "ms", "100 ms");
    printAlone("peak memory of that play, over the bare window", worst[2] - bareWindowMemory, "MiB", "120 MiB");
}

void printMemoryOverSceneChanges() {
    const Figures memory = inFreshProcess(memoryOverSceneChanges);
    // The later figure is divided by the earlier one, so a ratio above 1 means that memory has
    // grown.
    printAgainst("memory after 200 scene changes, against before", memory[1], memory[0], "MiB", "1 x");
}

void printBasics() {
    std::puts(kBasicsHeader);
    printFirstPicture();
    // One run serves twice: bare[0] is the frame time for the node comparison, bare[1] the memory
    // that printRoughPlay subtracts.
    const Figures bare = inFreshProcess([] { return bareLoop(kDesignSize); });
    printAgainst("3 layers and 500 moving nodes, against the bare loop",
                 inFreshProcess([] { return nodeLoop(kDesignSize); })[0], bare[0], "ms", "1.25 x");
    printAlone("brush sample with its texture update", inFreshProcess(brushStroke)[0], "ms", "2 ms");

    printRoughPlay(bare[1]);

    printPhoto();

    printMemoryOverSceneChanges();
}

void printScenes(Size window, const std::vector<std::string>& only) {
    // The machine may be busy with other work, which slows the reference as much as the game; so each scene is set
    // beside the bare loops measured just before and just after it.
    Figures before = inFreshProcess([window] { return bareLoop(window); });
    std::printf("\nAt %.0f x %.0f the bare window takes %.0f MiB.\n\n", window.width, window.height, before[1]);
    std::puts(
        "| scene | build | update and submit, 99th percentile | longest, saves included | whole frame |"
        " bare loop beside it | against the bare loop | memory over the bare window |\n"
        "|---|---|---|---|---|---|---|---|\n"
        "| *target* | 100 ms | 1 ms | 16.7 ms | | | 1.5 x | 120 MiB, title 60 |");
    for (const auto& scene : kScenes) {
        // An empty list means every scene. A skipped scene takes no measurement, so `before` is
        // still the latest bare loop when the next one is measured.
        if (!only.empty() && std::ranges::find(only, scene.second) == only.end()) continue;
        const Figures figures = inFreshProcess([&] { return heaviestMoment(scene.first, window); });
        const Figures after = inFreshProcess([window] { return bareLoop(window); });
        // With 5.0 ms before and 5.4 ms after, the reference is 5.2 ms, and a whole frame of 7.8
        // ms comes to 1.50 x.
        const double bare = (before[0] + after[0]) / 2;
        std::printf("| %s | %.0f ms | %.2f ms | %.1f ms | %.1f ms | %.1f ms | %.2f x | %.0f MiB |\n", scene.second,
                    figures[0], figures[1], figures[2], figures[3], bare, figures[3] / bare,
                    figures[4] - std::min(before[1], after[1]));
        // Each bare loop is shared by two neighbouring scenes, so 15 scenes need 16 of them.
        before = after;
    }
}

}  // namespace
}  // namespace game

// Arguments are checked before any work. With no mode it prints the basics and then all scenes in
// both window sizes; the single-topic modes print their part and return early.
int main(int argc, char** argv) try {
    const std::string mode = argc > 1 ? argv[1] : "";
    // Without a mode argc is 1, and min keeps the start of the range from passing its end.
    const std::vector<std::string> scenes(argv + std::min(argc, 2), argv + argc);
    constexpr const char* kUsage = "usage: velmoranth-bench [basics | memory | photo | rough | scenes [SCENE ...]]";
    if (mode == "--help" || mode == "-h") {
        std::puts(kUsage);
        return 0;
    }
    // Only scenes are named after the mode. Words after any other would be left unread, and the run would look like one
    // that had heeded them.
    constexpr std::string_view kModes[] = {"", "basics", "memory", "photo", "rough", "scenes", "first-picture"};
    // "first-picture" is accepted but not in the usage text, since printFirstPicture is what
    // starts it.
    if (std::ranges::find(kModes, mode) == std::end(kModes) || (mode != "scenes" && !scenes.empty()))
        throw std::runtime_error(kUsage);
    if (mode == "scenes") game::refuseUnknownScenes(scenes);
    // With no sound card the game would never decode a sound, and the cost of a first sound would go unmeasured.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (mode == "rough") {
        std::puts(game::kBasicsHeader);
        // This bare loop runs only for its memory figure.
        game::printRoughPlay(game::inFreshProcess([] { return game::bareLoop(game::kDesignSize); })[1]);
        return 0;
    }
    if (mode == "memory") {
        std::puts(game::kBasicsHeader);
        game::printMemoryOverSceneChanges();
        return 0;
    }
    if (mode == "photo") {
        std::puts(game::kBasicsHeader);
        game::printPhoto();
        return 0;
    }
    if (mode == "first-picture") {
        game::showFirstPicture();
        return 0;
    }
    // Only "", "basics" and "scenes" get this far; the empty mode passes both conditions.
    if (mode != "scenes") game::printBasics();
    if (mode != "basics") {
        for (const engine::Size window : {game::kDesignSize, {1920, 1080}}) game::printScenes(window, scenes);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmoranth-bench: %s\n", error.what());
    return 1;
}
