// Draws baked assets side by side through the engine, for review.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/errors.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/layout.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/files.h"

using namespace engine;

namespace {

// Measures each named asset, scales it to fit a cell of a grid, and saves the grid as one PNG.
// main starts a headless engine, then adds the search folders and loads the skeleton data, which
// must come before createItem because createAsset looks skeletons up by name. With no --view
// given, an item is built twice: once at the origin for extentOf to measure, then again in its
// cell to be drawn. createItem hands its stack to the director, so drawing shows whichever item
// was built last.
void loadSkeletons(const std::filesystem::path& assets) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string path = entry.path();
        if (path.ends_with("_ske.json")) skeletons().loadSkeleton(path);
        if (path.ends_with("_tex.json")) skeletons().loadAtlas(path);
    }
}

Ref<Node> createAsset(const std::string& name) {
    if (name.ends_with(".png")) return create<Sprite>(name);
    if (name.ends_with(".plist")) return create<ParticleSystem>(name);
    // Searched for anywhere in the name, as a clip may follow. "a.csb:run" gives the path "a.csb"
    // and the clip "run"; for plain "a.csb" the min stops substr from starting past the end and
    // throwing, and the clip is empty.
    if (const size_t end = name.find(".csb"); end != std::string::npos) {
        const std::string path = name.substr(0, end + 4);
        Ref<Node> layout = loadLayout(path);
        layout->setAnchor({0.5f, 0.5f});
        layout->run(timeline(path, {.clip = name.substr(std::min(name.size(), end + 5))}));
        return layout;
    }
    const Ref<Armature> armature = skeletons().buildArmature(name + "_armature");
    if (!armature) return create<Node>();
    armature->play(name + "_animation");
    return armature;
}

/// The item's layers, one on top of another and played up to its frame.
Ref<Node> createItem(const std::string& item, Vec2 position = {}, float scale = 1) {
    // The frame belongs to the whole stack: "A+B@30" steps both layers 30 times. Without '@',
    // substr takes the whole string and no step is run.
    const size_t at = item.find('@');
    Ref<Node> stack = create<Node>();
    stack->setPosition(position);
    stack->setScale(scale);
    std::istringstream layers(item.substr(0, at));
    for (std::string name; std::getline(layers, name, '+');) stack->add(createAsset(name));

    // Must come before the steps, which advance the running scene.
    director().runScene(stack);
    for (int frame = at == std::string::npos ? 0 : std::stoi(item.substr(at + 1)); frame > 0; --frame)
        director().step();
    return stack;
}

/// A screen shows its design box, anything else all of its pictures.
Rect extentOf(Node& item) {
    const Node* first = item.children().at(0);
    // The first layer alone decides this, whatever is stacked over it.
    if (first->layoutPart() && first->size().width > 0) return first->worldBox();

    // Starts unset so that the union begins with the first visible box and doesn't take in the
    // origin.
    std::optional<Rect> extent;
    item.walk([&](const Node& node) {
        const Rect box = node.worldBox();
        if (!box.isEmpty() && node.isShown()) extent = extent.value_or(box).united(box);
    });
    return extent.value_or(Rect::around({}, {500, 500}));
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App flags{"Draws a contact sheet of baked assets."};
    std::string output;
    std::vector<std::string> items;
    int columns = 5;
    std::pair<float, float> cell{320, 260};
    std::vector<float> view;
    unsigned background = 0x3fb4e0;
    flags.add_option("sheet", output, "The PNG file to write")->required();
    flags
        .add_option("items", items,
                    "A picture, a layout (FILE.csb or FILE.csb:CLIP), a particle file or a skeleton's name. "
                    "A+B draws B over A; ITEM@30 shows frame 30")
        ->required();
    flags.add_option("--columns", columns, "Cells in a row")->check(CLI::PositiveNumber);
    flags.add_option("--cell", cell, "Size of a cell, WxH")->delimiter('x');
    flags.add_option("--view", view, "LEFT,BOTTOM,RIGHT,TOP to show in every cell, in place of fitting each item")
        ->delimiter(',')
        ->expected(4);
    flags.add_option("--background", background, "0xRRGGBB");
    CLI11_PARSE(flags, argc, argv);

    const int count = static_cast<int>(items.size());
    columns = std::min(columns, count);
    // Rounds up: 7 items in 5 columns need 2 rows.
    const int rows = (count + columns - 1) / columns;
    const Size cellSize{cell.first, cell.second};
    const Vec2 corner = cellSize.at(static_cast<float>(columns), static_cast<float>(rows));
    Application nothing;
    const std::filesystem::path assets = assetFolderOf("velmoranth");
    const Engine engine({{corner.x, corner.y}, Display::Headless, assets, {}}, nothing);
    for (const char* folder : {"common", "particle"}) files().addSearchPath(folder);
    loadSkeletons(assets);

    const Ref<Texture> sheet = Texture::target(static_cast<int>(corner.x), static_cast<int>(corner.y));
    // The cast keeps the low byte: 0x3fb4e0 shifted by 8 is 0x3fb4, which becomes 0xb4.
    const auto channel = [&](int shift) { return static_cast<std::uint8_t>(background >> shift); };
    renderer().drawInto(*sheet, [&] { renderer().clear({channel(16), channel(8), channel(0), 255}); });
    for (int i = 0; i < count; ++i) {
        const Rect shown = view.empty() ? extentOf(*createItem(items[i])) : Rect{view[0], view[1], view[2], view[3]};
        // Rows count up from the bottom, so the first item lands at the top left.
        const int row = rows - 1 - i / columns;
        const Rect place = Rect::from(cellSize.at(static_cast<float>(i % columns), static_cast<float>(row)), cellSize);
        // The smaller ratio fits both sides: a 640x260 extent in a 320x260 cell gets 0.5.
        const float scale = std::min(cellSize.width / shown.size().width, cellSize.height / shown.size().height);

        // Played again in its place, because particles stay where they were emitted.
        createItem(items[i], place.center() - shown.center() * scale, scale);
        // Clipping keeps whatever reaches past the cell off its neighbours.
        renderer().drawInto(*sheet, [&] { renderer().drawClipped(place, [] { director().draw(); }); });
    }
    // Reported errors fail the run even though the PNG has been written.
    return renderer().readBack(*sheet).save(output) && takeErrors().empty() ? 0 : 1;
} catch (const std::exception& error) {
    // Also reached when std::stoi finds no number after '@'.
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
