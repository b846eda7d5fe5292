/*
 * Reads JSON and property list assets and converts their values to engine types. A property list
 * is first rebuilt as `Json`, so the same conversions serve both formats. Parsing happens inside
 * the callback given to `files().read`, and malformed content throws from there.
 */
#include "engine/storage/documents.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/storage/files.h"

namespace engine {
namespace {

// Recurses through arrays and dictionaries. A missing element has an empty name, matches no kind
// and ends in the throw; that covers a document without a `plist` root and a last key without a
// value.
Json plistValue(const pugi::xml_node& element) {
    const std::string_view kind = element.name();
    if (kind == "string") return element.child_value();
    if (kind == "true" || kind == "false") return kind == "true";
    // Integers become doubles too, and text that doesn't start with a number makes `std::stod`
    // throw.
    if (kind == "real" || kind == "integer") return std::stod(element.child_value());
    if (kind == "array") {
        Json array = Json::array();
        for (const pugi::xml_node& item : element.children()) array.push_back(plistValue(item));
        return array;
    }
    if (kind == "dict") {
        Json dictionary = Json::object();
        // Keys and values are siblings in turn, so each value is the node right after its key.
        for (const pugi::xml_node& key : element.children("key")) {
            dictionary[key.child_value()] = plistValue(key.next_sibling());
        }
        return dictionary;
    }
    throw std::runtime_error("not a property list");
}

}  // namespace

bool readJsonAsset(const std::string& path, const std::function<void(const Json&)>& read) {
    return files().read(path, [&](const std::string& bytes) { read(Json::parse(bytes)); });
}

bool readPlistAsset(const std::string& path, const std::function<void(const Json&)>& read) {
    return files().read(path, [&](const std::string& bytes) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
        if (!parsed) throw std::runtime_error(parsed.description());
        read(plistValue(document.child("plist").first_child()));
    });
}

std::vector<TextRecord> readTextRecords(const std::string& path) {
    std::vector<TextRecord> records;
    // `records` stays empty unless the callback runs.
    readPlistAsset(path, [&](const Json& list) { records = list.get<std::vector<TextRecord>>(); });
    return records;
}

void allowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
    if (!object.is_object()) throw std::runtime_error(std::string("expected an object, found ") + object.type_name());
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

void from_json(const Json& json, Vec2& point) {
    // A lone number fills both axes: 2 reads the same as [2, 2].
    point = json.is_number() ? Vec2{json, json} : Vec2{json.at(0), json.at(1)};
}

void from_json(const Json& json, Size& size) {
    size = {json.at(0), json.at(1)};
}

void from_json(const Json& json, Color& color) {
    const auto text = json.get<std::string>();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The length leaves six characters after the `#`, and all must be consumed as hex digits, so
    // "#ff88zz" is refused at the first z.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw std::runtime_error("\"" + text + "\" is not a colour like \"#ff8800\"");
    }
    // Each cast keeps the low eight bits: 0xff8800 shifted right by 8 is 0xff88, which leaves 0x88
    // for green.
    color = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace engine
