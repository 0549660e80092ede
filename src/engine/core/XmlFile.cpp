/*
 * Keeps the text beside the parsed document, so that a byte offset from pugixml can be turned into
 * a line number by counting the newlines before it.
 */
#include "engine/core/XmlFile.h"

#include <algorithm>

#include "engine/core/Error.h"

XmlFile::XmlFile(std::string filePath, std::string content) : path(std::move(filePath)), text(std::move(content)) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) Fail("{}: {}", WhereOffset(result.offset), result.description());
}

void XmlFile::FailAt(pugi::xml_node node, std::string_view message) const {
    Fail("{}: {}", Where(node), message);
}

std::string XmlFile::WhereOffset(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", path, 1 + std::count(text.begin(), end, '\n'));
}
