/*
 * Parses layout files into trees of parts and keeps the result of each path, failures included.
 * `layoutData` is the way in: it reads the root part, which reads its children in turn, and then
 * adds the clips from the root's JSON. Callers get a pointer into the kept map, whose entries stay
 * where they are as others are added.
 */
#include "engine/scene/layout_data.h"

#include "engine/actions/action.h"
#include "engine/base/per_run.h"
#include "engine/storage/documents.h"

namespace engine {
namespace {

using Kind = LayoutPart::Kind;

void readKind(const Json& json, LayoutPart& part) {
    static constexpr std::pair<const char*, Kind> kAssetKeys[] = {
        {"picture", Kind::Sprite}, {"font", Kind::Label}, {"particles", Kind::Particles}, {"armature", Kind::Armature}};
    // Does not stop at the first match: with both "picture" and "font" present, the later entry
    // wins and the part is a label.
    for (const auto& [key, kind] : kAssetKeys) {
        if (!json.contains(key)) continue;
        part.kind = kind;
        part.asset = json[key];
    }
    // Only a picture turns into a bar; "percent" on another kind leaves the kind as it is.
    if (part.kind == Kind::Sprite && json.contains("percent")) part.kind = Kind::Bar;
    part.text = json.value(part.kind == Kind::Armature ? "animation" : "text", "");
    part.percent = json.value("percent", 0.0f);
}

Ref<const LayoutPart> readPart(const Json& json, const std::string& file) {
    allowOnly(json, {"name",     "tag",       "z",       "at",      "scale",    "anchor", "size", "rotation",
                     "opacity",  "color",     "visible", "picture", "percent",  "font",   "text", "particles",
                     "armature", "animation", "tracks",  "loop",    "children", "frames", "clips"});
    auto part = std::make_shared<LayoutPart>();
    part->file = file;
    readKind(json, *part);
    part->name = json.value("name", "");
    part->tag = json.value("tag", kNoTag);
    part->zOrder = json.value("z", 0);
    part->position = json.value("at", Vec2{});
    part->scale = json.value("scale", Vec2{1, 1});
    // Anchor and size stay unset when absent, so that `build` leaves the node's own values alone.
    if (json.contains("anchor")) part->anchor = json["anchor"].get<Vec2>();
    if (json.contains("size")) part->size = json["size"].get<Size>();
    part->rotation = json.value("rotation", 0.0f);
    // The fallback given here counts, not the struct's: a part without the key gets 255, though
    // the field starts at 0.
    part->opacity = json.value("opacity", 255);
    part->color = json.value("color", kWhite);
    part->visible = json.value("visible", true);
    if (json.contains("tracks")) part->tracks.emplace(json["tracks"]);
    if (json.contains("loop")) {
        const Json& loop = json["loop"];
        part->loop = {Keyframes(loop), loop.at("frames"), loop.value("start", 0.0f)};
        // `startLoop` takes a remainder by this number, which zero would turn into NaN.
        if (part->loop->frames <= 0) throw std::runtime_error("a loop needs at least one frame");
    }
    if (json.contains("children")) {
        for (const Json& child : json["children"]) part->children.push_back(readPart(child, file));
    }
    return part;
}

}  // namespace

const LayoutData* layoutData(const std::string& path) {
    static PerRun<std::map<std::string, std::optional<LayoutData>>> parsed;
    // The entry is made before reading, so a file that failed stays null and is not read again on
    // the next call.
    const auto [entry, isNew] = parsed->try_emplace(path);
    std::optional<LayoutData>& layout = entry->second;
    if (isNew) {
        readJsonAsset(path, [&](const Json& json) {
            LayoutData data{readPart(json, path), {{"", {0, json.value("frames", 0.0f)}}}};
            const Json clips = json.value("clips", Json::object());
            for (const auto& [name, range] : clips.items()) data.clips[name] = {range.at(0), range.at(1)};
            // Stored only once everything has been parsed; an exception on the way leaves the
            // entry empty.
            layout = std::move(data);
        });
    }
    return layout ? &*layout : nullptr;
}

}  // namespace engine
