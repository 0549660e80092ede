#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Assets;

/// An element of a layout file as plain text, with the place where each part of it was written.
struct LayoutElement {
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
    std::vector<LayoutElement> children;
};

/// Reads layout files and works their styles, shared pieces and repeats in, so that only objects are left.
class LayoutReader {
public:
    explicit LayoutReader(const Assets& assets) : assets(assets) {}

    /// Nothing when there is no such file.
    std::optional<LayoutElement> Read(const std::string& path);

private:
    struct Scope;

    const LayoutElement* File(const std::string& path);
    LayoutElement ExpandFile(const LayoutElement& file, Scope& scope);
    void Expand(const LayoutElement& element, Scope& scope, std::vector<LayoutElement>& into);
    void ExpandChildren(const LayoutElement& element, Scope& scope, std::vector<LayoutElement>& into);
    void ExpandRepeat(const LayoutElement& repeat, const LayoutElement& resolved, Scope& scope, std::vector<LayoutElement>& into);
    LayoutElement ExpandUse(LayoutElement use, const Scope& scope);
    void ApplyStyles(const LayoutElement& element, const Scope& scope, LayoutElement& target, int depth);

    const Assets& assets;
    std::map<std::string, LayoutElement> files;
};
