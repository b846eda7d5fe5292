/*
 * Cuts the named parts out of an SVG drawing, packs them into one atlas, and writes a skeleton
 * file and an atlas file for each motion. All parts are cut first, since the atlas is built from
 * the whole set; the motions then share the parts list and the picture.
 */
#include "bake/cut.h"
#include "bake/svg_document.h"

namespace bake {

void bakeSkeleton(Job& job) {
    const Json& recipe = job.recipe();
    allowOnly(recipe, {"skeleton", "svg", "density", "style", "origin", "parts", "motions"});
    const SvgDocument drawing(job, job.source(recipe.at("svg")));
    const Point origin = drawing.point(recipe.value("origin", Json{0, 0}));

    std::vector<std::pair<std::string, Cut>> cuts;
    Json parts = Json::array();
    for (const Json& source : recipe.at("parts")) {
        allowOnly(source, {"name", "parent", "pivot", "group", "box", "style"});
        // A part's own style replaces the recipe's style whole; the two are not merged.
        Json description = inheritingDrawing(recipe, source);
        // The part's name serves as its group unless it gives one.
        description.emplace("group", source.at("name"));
        // The box is copied, because the next emplace_back may move the cuts in memory.
        const Box box = cuts.emplace_back(source["name"], cut(job, description)).second.box;
        const Point pivot = source.contains("pivot") ? drawing.point(source["pivot"]) : box.center();

        // The drawing's y runs down, while pivot and anchor count upwards. With the origin at
        // (100, 200), a pivot at (110, 150) and a box from (100, 140) to (120, 180), the pivot is
        // (10, 50) and the anchor (0.5, 0.75).
        Json part = {{"name", source["name"]},
                     {"pivot", {pivot.x - origin.x, origin.y - pivot.y}},
                     {"anchor", {(pivot.x - box.x) / box.width, (box.bottomLeft().y - pivot.y) / box.height}}};
        if (source.contains("parent")) part["parent"] = source["parent"];
        parts.push_back(part);
    }

    // Every motion is a skeleton of its own to the game, but all share one picture.
    const fs::path first = recipe["skeleton"];
    Json atlas = writeAtlas(job, first / (first.filename().string() + "_tex.png"), cuts);
    for (const auto& [name, motion] : recipe.at("motions").items()) {
        // A motion written for a whole family may move parts that this member lacks.
        Json animation = {{"frames", motion.at("frames")}, {"tracks", Json::object()}};
        for (const auto& [part, tracks] : motion.at("tracks").items()) {
            if (atlas["regions"].contains(part)) animation["tracks"][part] = tracks;
        }
        // The one atlas object is reused, with only its name changing from motion to motion.
        atlas["name"] = name;
        const Json skeleton = {{"armature", name + "_armature"},
                               {"atlas", name},
                               {"parts", parts},
                               {"animations", {{name + "_animation", animation}}}};
        // For the skeleton "units/wolf" the picture is "units/wolf/wolf_tex.png", and a motion
        // "wolf_run" gets files starting with "units/wolf_run/wolf_run".
        const std::string stem = first.parent_path() / name / name;
        job.write(stem + "_ske.json", skeleton.dump());
        job.write(stem + "_tex.json", atlas.dump());
    }
}

}  // namespace bake
