/*
 * Builds one SVG document out of a file and the files it refers to. The constructor loads the main
 * file, and each reference met on the way goes through localReference, which may load another file
 * and so meet more references. Imported roots gather in imports_ and are then copied into one defs
 * element. Ids are checked only after that, since a reference may point forward or into another
 * file. Later edits change the document in place, so they show in each later call of text.
 */
#include "bake/svg_document.h"

#include <sstream>

namespace bake {
namespace {

// Depth first, each node before its children. The parent itself is not visited.
template <class Visit>
void forEachElement(pugi::xml_node parent, const Visit& visit) {
    for (const pugi::xml_node child : parent.children()) {
        visit(child);
        forEachElement(child, visit);
    }
}

}  // namespace

SvgDocument::SvgDocument(Job& job, const fs::path& file) : job_(job), file_(file), prefixes_{{file, ""}} {
    load(document_, file, "");
    pugi::xml_node root = document_.document_element();
    pugi::xml_node defs = root.prepend_child("defs");
    // Content of defs is not drawn by itself, only where something refers to it. As defs comes
    // first, style rules of the main file follow the imported ones and win where they are equally
    // specific.
    for (const pugi::xml_node imported : imports_.children()) defs.append_copy(imported);

    std::set<std::string> ids;
    forEachElement(root, [&](pugi::xml_node node) {
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !ids.insert(id).second)
            throw std::runtime_error(file.string() + ": two elements are #" + id);
    });
    // By now references_ holds ids in their final, prefixed form, gathered from the main file and
    // all the imports.
    for (const std::string& id : references_) {
        if (!ids.contains(id)) throw std::runtime_error(file.string() + ": there is no #" + id);
    }

    std::istringstream viewBox(root.attribute("viewBox").value());
    if (!(viewBox >> page_.x >> page_.y >> page_.width >> page_.height)) {
        throw std::runtime_error(file.string() + ": needs a viewBox");
    }
    // The old attributes go first, so that none appears twice. With no width or height the picture
    // takes the size of its viewport, "none" lets both axes stretch separately, and "visible"
    // keeps what lies outside the view from being cut off.
    for (const char* name : {"width", "height", "overflow", "preserveAspectRatio"}) root.remove_attribute(name);
    root.append_attribute("preserveAspectRatio") = "none";
    root.append_attribute("overflow") = "visible";
}

/// Parses a file, puts `prefix` before each of its ids, and imports the files that it refers to.
void SvgDocument::load(pugi::xml_document& document, const fs::path& file, const std::string& prefix) {
    const std::string bytes = job_.read(file);
    if (const auto parsed = document.load_buffer(bytes.data(), bytes.size()); !parsed) {
        const auto line =
            std::count(bytes.begin(), bytes.begin() + std::min(parsed.offset, std::ssize(bytes)), '\n') + 1;
        throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + parsed.description());
    }

    const auto withLocalUrls = [&](std::string value) {
        for (size_t start = value.find("url("); start != std::string::npos; start = value.find("url(", start)) {
            start += 4;
            const size_t length = value.find(')', start) - start;
            // With the prefix "fish.1." this turns "url(#fin)" into "url(#fish.1.fin)". The search
            // goes on from the replaced text, so a value with several urls has each of them
            // rewritten.
            value.replace(start, length, localReference(value.substr(start, length), file, prefix));
        }
        return value;
    };
    forEachElement(document, [&](pugi::xml_node node) {
        if (node.name() == std::string_view("style")) node.text() = withLocalUrls(node.text().get()).c_str();
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            if (name == "id") {
                // Covers "xlink:href" as well as "href". One without a '#' is refused by
                // localReference.
                attribute = (prefix + value).c_str();
            } else if (name.ends_with("href")) {
                attribute = localReference(value, file, prefix).c_str();
            } else if (value.find("url(") != std::string::npos) {
                attribute = withLocalUrls(value).c_str();
            }
        }
    });
}

/// Turns "#id" or "other.svg#id", as written in the file `from`, into a reference within this document.
std::string SvgDocument::localReference(const std::string& reference, const fs::path& from, const std::string& prefix) {
    const size_t hash = reference.find('#');
    if (hash == std::string::npos) throw std::runtime_error(from.string() + ": \"" + reference + "\" names no element");

    // A bare "#id" means the file it is written in, so it gets that file's own prefix.
    std::string id = prefix + reference.substr(hash + 1);
    if (hash > 0) {
        // The path is relative to the referring file: "../shared/fish.svg" in "art/tank/a.svg"
        // becomes "art/shared/fish.svg".
        const fs::path other = (from.parent_path() / reference.substr(0, hash)).lexically_normal();
        // The count of known files keeps two files of the same name apart: the first import,
        // fish.svg, gets "fish.1.", and a fish.svg from another folder gets a different number.
        // The entry exists before the file is loaded, so files that refer to each other do not
        // load without end.
        const auto [known, isNew] =
            prefixes_.try_emplace(other, other.stem().string() + "." + std::to_string(prefixes_.size()) + ".");
        if (isNew) {
            pugi::xml_document imported;
            load(imported, other, known->second);
            imports_.append_copy(imported.document_element());
        }
        id = known->second + reference.substr(hash + 1);
    }
    references_.insert(id);
    return "#" + id;
}

// Takes ids as they stand in the finished document: plain for the main file, prefixed for an
// import.
pugi::xml_node SvgDocument::element(const std::string& id) const {
    const pugi::xml_node found =
        document_.find_node([&](pugi::xml_node node) { return node.attribute("id").value() == id; });
    if (!found) throw std::runtime_error(file_.string() + ": there is no #" + id);
    return found;
}

Box SvgDocument::box(const Json& described) const {
    if (described == "page") return page_;
    if (described.is_array()) return {described.at(0), described.at(1), described.at(2), described.at(3)};
    // Drops the '#'. The numbers are the attributes as written, with no transform applied, and a
    // missing one counts as 0.
    const pugi::xml_node rect = element(described.get<std::string>().substr(1));
    const auto number = [&](const char* name) { return rect.attribute(name).as_double(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

Point SvgDocument::point(const Json& described) const {
    if (described.is_array()) return {described.at(0), described.at(1)};
    const pugi::xml_node circle = element(described.get<std::string>().substr(1));
    return {circle.attribute("cx").as_double(), circle.attribute("cy").as_double()};
}

// Walks from the element up to the document node. Nothing here hides an element again.
void SvgDocument::reveal(const std::string& id) {
    for (pugi::xml_node node = element(id); node; node = node.parent()) node.remove_attribute("display");
}

void SvgDocument::setText(const std::string& id, const std::string& text) {
    element(id).text() = text.c_str();
}

// Goes in as the last child of the root, so it wins over earlier rules of the same specificity.
void SvgDocument::addStyle(const std::string& css) {
    document_.document_element().append_child("style").text() = css.c_str();
}

// Overwrites the viewBox, which the constructor has made sure exists. page_ keeps the original
// one, so views can be asked for in any order.
std::string SvgDocument::text(const Box& view) {
    std::string viewBox;
    for (const double number : {view.x, view.y, view.width, view.height}) viewBox += std::to_string(number) + " ";
    viewBox.pop_back();
    document_.document_element().attribute("viewBox") = viewBox.c_str();

    std::ostringstream text;
    document_.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace bake
