#pragma once

// For the engine's own loaders. Game code has no need of JSON.

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/storage/json_fwd.h"

namespace engine {

/// Parses a JSON asset and hands it to `read`. Whatever goes wrong in either is reported under the file's path.
bool readJsonAsset(const std::string& path, const std::function<void(const Json&)>& read);

/// The same for an XML property list, which is handed over as the equivalent JSON.
bool readPlistAsset(const std::string& path, const std::function<void(const Json&)>& read);

/// Throws if the object has any other key: most likely a slip of the pen.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys);

/// [x, y], or one number for both.
void from_json(const Json& json, Vec2& point);
void from_json(const Json& json, Size& size);
/// "#rrggbb"
void from_json(const Json& json, Color& color);

}  // namespace engine
