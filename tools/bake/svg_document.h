#pragma once

#include <pugixml.hpp>

#include "bake/canvas.h"
#include "bake/job.h"

namespace bake {

/// An SVG source made self-contained: whatever it takes from other SVG files is copied into it.
class SvgDocument {
public:
    SvgDocument(Job& job, const fs::path& file);

    const fs::path& file() const { return file_; }
    /// The viewBox.
    Box page() const { return page_; }

    /// [x, y, width, height], "page", or "#id" of a <rect>.
    Box box(const Json& described) const;
    /// [x, y], or "#id" of a <circle>.
    Point point(const Json& described) const;

    /// Undoes display="none" on the element and its ancestors, so that variants can lie hidden on top of one another.
    void reveal(const std::string& id);
    void setText(const std::string& id, const std::string& text);
    void addStyle(const std::string& css);
    /// The whole document, with `view` stretched over its viewport.
    std::string text(const Box& view);

private:
    pugi::xml_node element(const std::string& id) const;
    void load(pugi::xml_document& document, const fs::path& file, const std::string& prefix);
    std::string localReference(const std::string& reference, const fs::path& from, const std::string& prefix);

    Job& job_;
    fs::path file_;
    pugi::xml_document document_;
    pugi::xml_document imports_;
    std::map<fs::path, std::string> prefixes_;
    std::set<std::string> references_;
    Box page_;
};

}  // namespace bake
