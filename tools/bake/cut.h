#pragma once

#include <vector>

#include "bake/canvas.h"
#include "bake/job.h"

namespace bake {

/// A picture cut from a drawing, and the part of the drawing that it shows.
struct Cut {
    Canvas canvas;
    Box box;
};

/// Renders what the keys svg, group, box, margin, size, enlarge, density, style and text describe.
Cut cut(Job& job, const Json& description);

/// `own`, with the svg, density, style and text of `outer` where it has none itself.
Json inheritingDrawing(const Json& outer, Json own);

/// Packs named cuts into one picture, writes that, and answers the atlas that describes it.
Json writeAtlas(Job& job, const std::string& picture, const std::vector<std::pair<std::string, Cut>>& cuts);

}  // namespace bake
