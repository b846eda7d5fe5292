#include "bake/cut.h"
#include "bake/svg_document.h"

namespace bake {
namespace {

/// Turns a layout that speaks of a drawing into one that the engine can load: cuts out the pictures, and works out
/// where each node must be to appear where it was drawn.
class LayoutBaker {
public:
    explicit LayoutBaker(Job& job) : job_(job), folder_(fs::path(job.recipe()["layout"]).replace_extension()) {}

    void bake() {
        Json root = job_.recipe();
        const std::string path = root["layout"];
        root.erase("layout");
        // Unless the layout says otherwise, its origin is the bottom-left corner of the page.
        const Point origin = root.contains("svg") ? drawingOf(root).page().bottomLeft() : Point{};
        job_.write(path, bakeNode(root, origin).dump(1) + "\n");
    }

private:
    /// `origin` is the point of the drawing that lies at the bottom-left corner of the parent's content box.
    Json bakeNode(const Json& source, Point origin) {
        Json node = source;
        std::optional<Box> box;
        if (source.contains("group")) {
            box = cutPicture(source, node);
        } else if (source.contains("box")) {
            box = drawingOf(source).box(source["box"]);
            if (!source.contains("picture")) node["size"] = {box->width, box->height};
        }
        Point childOrigin = place(source, box, origin, node);
        if (source.contains("origin")) childOrigin = drawingOf(source).point(source["origin"]);

        for (const char* key : {"svg", "group", "box", "margin", "enlarge", "density", "style", "pivot", "origin"}) {
            node.erase(key);
        }
        if (!source.contains("font")) node.erase("text");
        if (source.contains("children")) {
            for (Json& child : node["children"]) child = bakeNode(inheritingDrawing(source, child), childOrigin);
        }
        return node;
    }

    Box cutPicture(const Json& source, Json& node) {
        Json description = inheritingDrawing(source, Json::object());
        for (const char* key : {"picture", "group", "box", "margin", "size", "enlarge"}) {
            if (source.contains(key)) description[key] = source[key];
        }
        const auto [entry, isNew] = pictures_.try_emplace(description);
        if (isNew) {
            const Cut picture = cut(job_, description);
            entry->second = {source.value("picture", freeName(source["group"])), picture.box};
            job_.write(entry->second.path, picture.canvas.png());
        }
        node["picture"] = entry->second.path;
        node.erase("size");
        return entry->second.box;
    }

    std::string freeName(const Json& group) const {
        const std::string stem = folder_ / (group.is_array() ? group.at(0) : group).get<std::string>();
        std::string name = stem + ".png";
        for (int number = 2; job_.outputs().contains(name); ++number)
            name = stem + "-" + std::to_string(number) + ".png";
        return name;
    }

    /// Sets the node's position and anchor, and answers the origin for its children.
    Point place(const Json& source, const std::optional<Box>& box, Point origin, Json& node) {
        std::optional<Point> pivot;
        if (source.contains("pivot")) {
            pivot = drawingOf(source).point(source["pivot"]);
            if (box)
                node["anchor"] = {(pivot->x - box->x) / box->width, (box->bottomLeft().y - pivot->y) / box->height};
        } else if (box) {
            const double usual = node.contains("picture") || node.contains("font") ? 0.5 : 0;
            const Json anchor = source.value("anchor", Json{usual, usual});
            pivot = {box->x + box->width * anchor.at(0).get<double>(),
                     box->bottomLeft().y - box->height * anchor.at(1).get<double>()};
        }
        if (pivot) node.emplace("at", Json{pivot->x - origin.x, origin.y - pivot->y});
        return box ? box->bottomLeft() : pivot.value_or(origin);
    }

    const SvgDocument& drawingOf(const Json& source) {
        const fs::path file = job_.source(source.at("svg"));
        return drawings_.try_emplace(file, job_, file).first->second;
    }

    struct Picture {
        std::string path;
        Box box;
    };

    Job& job_;
    fs::path folder_;
    std::map<Json, Picture> pictures_;
    std::map<fs::path, SvgDocument> drawings_;
};

}  // namespace

void bakeLayout(Job& job) {
    LayoutBaker(job).bake();
}

}  // namespace bake
