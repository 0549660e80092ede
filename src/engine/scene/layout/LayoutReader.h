#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Assets;

/// An element of a layout file as plain text, with the place where each part of it was written.
struct WrittenElement {
    struct Attribute {
        std::string name;
        std::string value;
        std::string where;
    };

    const Attribute* Find(std::string_view name) const;
    /// Adds the attribute, or replaces the one of its name.
    void Set(const Attribute& attribute);

    std::string tag;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<WrittenElement> children;
};

/// Reads layout files and works their styles, shared pieces and repeats in, so that only objects are left.
class LayoutReader {
public:
    explicit LayoutReader(const Assets& assets) : assets(assets) {}

    /// Nothing when there is no such file.
    std::optional<WrittenElement> Read(const std::string& path);

private:
    struct Scope;

    const WrittenElement* File(const std::string& path);
    WrittenElement ExpandFile(const WrittenElement& file, Scope& scope);
    void Expand(const WrittenElement& element, Scope& scope, std::vector<WrittenElement>& into);
    void ExpandChildren(const WrittenElement& element, Scope& scope, std::vector<WrittenElement>& into);
    void ExpandRepeat(const WrittenElement& repeat, const WrittenElement& resolved, Scope& scope,
                      std::vector<WrittenElement>& into);
    WrittenElement ExpandUse(WrittenElement use, const Scope& scope);
    void ApplyStyles(const WrittenElement& element, const Scope& scope, WrittenElement& target, int depth);

    const Assets& assets;
    std::map<std::string, WrittenElement> files;
};
