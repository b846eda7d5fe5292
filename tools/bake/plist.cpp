/*
 * Writes a recipe's "content" as an XML property list: append walks the JSON recursively and adds
 * to its parent the element that suits each value.
 */
#include <pugixml.hpp>
#include <sstream>

#include "bake/job.h"

namespace bake {
namespace {

void append(pugi::xml_node parent, const Json& value) {
    if (value.is_object()) {
        pugi::xml_node dictionary = parent.append_child("dict");
        for (const auto& [key, item] : value.items()) {
            // A dict holds its pairs flat, each key followed by its value as a sibling, so the key
            // must be appended first.
            dictionary.append_child("key").text() = key.c_str();
            append(dictionary, item);
        }
    } else if (value.is_array()) {
        const pugi::xml_node array = parent.append_child("array");
        for (const Json& item : value) append(array, item);
    } else if (value.is_boolean()) {
        // The value is the element's name here: true becomes an empty "true" element.
        parent.append_child(value.dump().c_str());
    } else if (value.is_number()) {
        // 3 becomes an integer and 3.0 a real.
        parent.append_child(value.is_number_integer() ? "integer" : "real").text() = value.dump().c_str();
    } else {
        // A null ends up here as well, and get throws for it.
        parent.append_child("string").text() = value.get<std::string>().c_str();
    }
}

}  // namespace

void bakePlist(Job& job) {
    allowOnly(job.recipe(), {"plist", "content"});
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    append(plist, job.recipe().at("content"));

    std::ostringstream text;
    document.save(text, "  ");
    job.write(job.recipe()["plist"], text.str());
}

}  // namespace bake
