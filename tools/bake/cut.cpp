#include "bake/cut.h"

#include <librsvg/rsvg.h>

#include <cmath>

#include "bake/svg_document.h"

namespace bake {
namespace {

constexpr double kDefaultDensity = 2;
/// Keeps an edge smooth when the picture is turned.
constexpr double kDefaultMargin = 2;
constexpr double kRoomForBlurs = 48;

/// Some groups of a document, ready to be drawn.
class Drawing {
public:
    Drawing(SvgDocument& document, std::vector<std::string> groups)
        : document_(document), file_(document.file()), groups_(std::move(groups)) {}

    /// Draws so that `box` fills the canvas.
    void render(const Canvas& canvas, const Box& box) {
        // librsvg loses whatever is translucent or blurred outside its viewport, so the viewport is put around the box,
        // with room for what blurs into it from outside.
        const double scaleX = canvas.pixelWidth() / box.width;
        const double scaleY = canvas.pixelHeight() / box.height;
        const double rim = std::ceil(kRoomForBlurs * scaleX);
        const Canvas wider(canvas.pixelWidth() + 2 * rim, canvas.pixelHeight() + 2 * rim, 1);
        open({box.x - rim / scaleX, box.y - rim / scaleY, wider.width() / scaleX, wider.height() / scaleY});
        const RsvgRectangle viewport{0, 0, wider.width(), wider.height()};
        forEachGroup(
            [&](const char* id) { rsvg_handle_render_layer(handle_.get(), wider.context(), id, &viewport, &error_); });

        cairo_set_source_surface(canvas.context(), wider.surface(), -rim, -rim);
        cairo_paint(canvas.context());
    }

    /// Found by looking at pixels, first roughly and then closely. librsvg's own idea of the geometry knows nothing of
    /// blurs and clips, and misplaces what is translucent; it only helps to find what lies off the page.
    Box inkBox() {
        constexpr double kRoughStep = 4;
        const Box page = document_.page();
        const RsvgRectangle viewport{page.x, page.y, page.width, page.height};
        open(page);
        Box room = page;
        forEachGroup([&](const char* id) {
            RsvgRectangle ink{};
            rsvg_handle_get_geometry_for_layer(handle_.get(), id, &viewport, &ink, nullptr, &error_);
            room = room.united({ink.x, ink.y, ink.width, ink.height});
        });
        return inkWithin(inkWithin(room.grown(kRoomForBlurs), kRoughStep).grown(2 * kRoughStep), 1);
    }

private:
    /// To the nearest `step` units, searching more widely for as long as there is paint on the edge of the room.
    Box inkWithin(Box room, double step) {
        while (true) {
            const Canvas trial(std::ceil(room.width / step), std::ceil(room.height / step), 1);
            room = {std::floor(room.x), std::floor(room.y), trial.width() * step, trial.height() * step};
            render(trial, room);
            const std::optional<Box> ink = trial.paintedPixels();
            if (!ink) {
                throw std::runtime_error(file_ + ": " + Json(groups_).dump() +
                                         " draws nothing; a clear picture needs a box");
            }
            if (ink->x > 0 && ink->y > 0 && ink->x + ink->width < trial.width() &&
                ink->y + ink->height < trial.height()) {
                return {room.x + ink->x * step, room.y + ink->y * step, ink->width * step, ink->height * step};
            }
            room = room.grown(kRoomForBlurs);
        }
    }

    void open(const Box& view) {
        const std::string text = document_.text(view);
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error_));
        check();
    }

    template <class Use>
    void forEachGroup(const Use& use) {
        for (const std::string& group : groups_) {
            use(group.empty() ? nullptr : ("#" + group).c_str());
            check();
        }
    }

    void check() {
        if (!error_) return;
        const std::string message = file_ + ": " + error_->message;
        g_clear_error(&error_);
        throw std::runtime_error(message);
    }

    SvgDocument& document_;
    std::string file_;
    /// The empty name stands for the whole drawing.
    std::vector<std::string> groups_;
    GError* error_ = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

}  // namespace

Cut cut(Job& job, const Json& description) {
    SvgDocument document(job, job.source(description.at("svg")));
    const Json named = description.value("group", Json(""));
    const auto groups = (named.is_array() ? named : Json::array({named})).get<std::vector<std::string>>();
    for (const std::string& group : groups) {
        if (!group.empty()) document.reveal(group);
    }
    for (const auto& [id, text] : description.value("text", std::map<std::string, std::string>()))
        document.setText(id, text);
    if (description.contains("style")) document.addStyle(description["style"]);

    Drawing drawing(document, groups);
    const Json region = description.value("box", !description.contains("group") ? Json("page") : Json());
    Box box = region.is_null() ? drawing.inkBox().grown(description.value("margin", kDefaultMargin))
                               : document.box(region).grown(description.value("margin", 0.0));

    double width = box.width;
    double height = box.height;
    if (description.contains("size")) {
        width = description["size"].at(0);
        height = description["size"].at(1);
        double scale = std::min(width / box.width, height / box.height);
        if (!description.value("enlarge", true)) scale = std::min(scale, 1.0);
        box = {box.center().x - width / scale / 2, box.center().y - height / scale / 2, width / scale, height / scale};
    }

    const Canvas canvas(width, height, description.value("density", kDefaultDensity));
    drawing.render(canvas, box);
    return {canvas, box};
}

Json inheritingDrawing(const Json& outer, Json own) {
    for (const char* key : {"svg", "density", "style", "text"}) {
        if (outer.contains(key)) own.emplace(key, outer[key]);
    }
    return own;
}

void bakePicture(Job& job) {
    allowOnly(job.recipe(),
              {"picture", "svg", "group", "box", "margin", "size", "enlarge", "density", "style", "text"});
    job.write(job.recipe()["picture"], cut(job, job.recipe()).canvas.png());
}

}  // namespace bake
