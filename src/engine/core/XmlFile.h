#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

/// A parsed XML file that can say where each of its elements stands.
class XmlFile {
public:
    /// Malformed text is an error that names `path` and the line.
    XmlFile(std::string path, std::string text);

    pugi::xml_node Root() const { return document.document_element(); }

    /// "path:line"
    std::string Where(pugi::xml_node node) const { return WhereOffset(node.offset_debug()); }
    [[noreturn]] void FailAt(pugi::xml_node node, std::string_view message) const;

private:
    std::string WhereOffset(std::ptrdiff_t offset) const;

    std::string path;
    std::string text;
    pugi::xml_document document;
};
