/*
 * Packs pieces of drawings into one picture and notes where each of them lies. writeAtlas sets
 * them out in rows, paints the sheet and returns the regions; bakeFont cuts a piece for each
 * character or word, passes them to writeAtlas and adds the spacing to what comes back.
 */
#include <cmath>

#include "bake/cut.h"
#include "bake/svg_document.h"
#include "engine/base/utf8.h"

namespace bake {

Json writeAtlas(Job& job, const std::string& picture, const std::vector<std::pair<std::string, Cut>>& cuts) {
    constexpr int kGap = 2;  // so that filtering never picks up a neighbour
    // Points into cuts, which has to stay unchanged while the sheet is laid out and painted.
    struct Placed {
        const std::string* name;
        const Canvas* canvas;
        int x = 0, y = 0;
    };

    std::vector<Placed> shelves;
    double area = 0;
    int width = 0;
    for (const auto& [name, piece] : cuts) {
        shelves.push_back({&name, &piece.canvas});
        area += piece.canvas.pixelWidth() * piece.canvas.pixelHeight();
        width = std::max(width, piece.canvas.pixelWidth() + 2 * kGap);
    }
    // The sheet is a little wider than a square of the same area, yet wide enough for the widest
    // piece with its gaps. A hundred pieces of 20 by 30 give 293 pixels and 13 pieces a row.
    // Without pieces the width is 0 and Canvas throws.
    width = std::max(width, static_cast<int>(std::sqrt(area) * 1.2));
    // With the tallest first, the piece that opens a row sets its height. A stable sort keeps
    // equal heights in the order given.
    std::ranges::stable_sort(shelves, std::greater(),
                             [](const Placed& placed) { return placed.canvas->pixelHeight(); });

    // Starting at the right edge makes the first piece open a row.
    int x = width, y = 0, height = kGap;
    for (Placed& placed : shelves) {
        if (x + placed.canvas->pixelWidth() + kGap > width) {
            x = kGap;
            y = height;
            height += placed.canvas->pixelHeight() + kGap;
        }
        placed.x = x;
        placed.y = y;
        x += placed.canvas->pixelWidth() + kGap;
    }

    const double density = job.recipe().at("density");
    const Canvas sheet(width / density, height / density, density);
    Json regions;
    for (const Placed& placed : shelves) {
        cairo_set_source_surface(sheet.context(), placed.canvas->surface(), placed.x, placed.y);
        cairo_paint(sheet.context());
        // Regions are measured from the bottom: in a sheet 258 high, a piece of 30 at y 2 gets 258
        // - 2 - 30 = 226, divided by the density.
        const int bottom = height - placed.y - placed.canvas->pixelHeight();
        regions[*placed.name] = {placed.x / density, bottom / density, placed.canvas->pixelWidth() / density,
                                 placed.canvas->pixelHeight() / density};
    }
    job.write(picture, sheet.png());
    return {{"picture", picture}, {"regions", regions}};
}

void bakeFont(Job& job) {
    const Json& recipe = job.recipe();
    allowOnly(recipe, {"font", "svg", "group", "glyph", "characters", "words", "line", "density", "style", "spacing",
                       "spaceWidth"});
    const Box line = SvgDocument(job, job.source(recipe.at("svg"))).box(recipe.at("line"));

    // Each glyph is as wide as its ink and as high as the line, so that all share one baseline.
    std::vector<std::pair<std::string, Cut>> glyphs;
    std::vector<std::string> texts = engine::charactersOf(recipe.at("characters").get<std::string>());
    // Letters that join or stack are drawn a word at a time, shaped as the font means them to be.
    for (const Json& word : recipe.value("words", Json::array())) texts.push_back(word.get<std::string>());
    for (const std::string& text : texts) {
        Json glyph = inheritingDrawing(recipe, {{"group", recipe.at("group")}});
        glyph["text"][recipe.at("glyph").get<std::string>()] = text;
        // The first cut serves to find the ink; the second is made with the ink's sides and the
        // line's top and height.
        const Box ink = cut(job, glyph).box;
        glyph["box"] = {ink.x, line.y, ink.width, line.height};
        glyphs.emplace_back(text, cut(job, glyph));
    }

    Json font = writeAtlas(job, fs::path(recipe["font"]).replace_extension(".png"), glyphs);
    font["spacing"] = recipe.value("spacing", 0.0);
    font["spaceWidth"] = recipe.value("spaceWidth", line.height / 4);
    job.write(recipe["font"], font.dump(1));
}

}  // namespace bake
