/*
 * Fills an atlas from JSON, reading each region as four numbers, origin x and y first.
 */
#include "engine/render/atlas.h"

#include "engine/storage/documents.h"

namespace engine {

Atlas::Atlas(const Json& json) : picture(json.at("picture")) {
    for (const auto& [name, box] : json.at("regions").items()) {
        regions[name] = Rect::from({box.at(0), box.at(1)}, {box.at(2), box.at(3)});
    }
}

}  // namespace engine
