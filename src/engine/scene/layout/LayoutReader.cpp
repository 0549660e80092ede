/*
 * Reads a layout's XML into a tree of elements and expands it to a single root, with parameters,
 * conditions, repeats, styles and templates worked out. File keeps each parsed tree unexpanded,
 * because the outcome depends on the parameters of each use. Read expands one with an empty Scope.
 * Expand then goes by the tag, and a Use leads back into ExpandFile with a Scope of its own, which
 * carries the children written inside the Use to the other file.
 */
#include "engine/scene/layout/LayoutReader.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/XmlFile.h"
#include "engine/services/Assets.h"

using Attribute = WrittenElement::Attribute;
using Parameters = std::map<std::string, std::string, std::less<>>;

/// What holds while one file is expanded.
struct LayoutReader::Scope {
    // Where style names are looked up first.
    const WrittenElement* file = nullptr;
    Parameters parameters;
    /// The children of the `Use` that named this file, until a `Slot` takes them.
    std::vector<WrittenElement> content;
    // How many uses of templates lie around this file; 0 for the one that Read was asked for.
    int depth = 0;
};

namespace {

// Bounds both templates within templates and styles within styles, so that a circle ends in an
// error and not in endless recursion.
constexpr int kDeepestNesting = 24;

WrittenElement FromXml(const XmlFile& file, pugi::xml_node node) {
    if (node.type() != pugi::node_element) file.FailAt(node, "text outside an attribute");
    WrittenElement element{.tag = node.name(), .where = file.Where(node)};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (element.Find(attribute.name())) file.FailAt(node, fmt::format("{} is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value(), element.where});
    }
    for (const pugi::xml_node child : node.children()) element.children.push_back(FromXml(file, child));
    return element;
}

std::string ValueOr(const WrittenElement& element, std::string_view name, std::string_view fallback) {
    const Attribute* attribute = element.Find(name);
    return attribute ? attribute->value : std::string(fallback);
}

const WrittenElement* Declared(const WrittenElement* file, std::string_view tag, std::string_view name) {
    // File gives null for a layout that does not exist, and ApplyStyles passes that straight on.
    if (!file) return nullptr;
    const auto found = std::ranges::find_if(file->children, [&](const WrittenElement& child) {
        return child.tag == tag && ValueOr(child, "name", "") == name;
    });
    return found != file->children.end() ? &*found : nullptr;
}

/// Replaces each "$name" or "${name}" by its parameter.
std::string Substitute(const Attribute& attribute, const Parameters& parameters) {
    std::string result;
    std::string_view rest = attribute.value;
    for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        // With i = 3, "a${i}b" first yields "a", then the name "i" adds "3", and dropping the name
        // and its brace leaves "b". The inserted value is not searched for further parameters.
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const bool braced = rest.starts_with('{');
        if (braced) rest.remove_prefix(1);
        // Only letters and digits belong to a name, so "$row_1" asks for "row" and keeps "_1" as
        // text.
        const std::string_view name(rest.begin(),
                                    std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); }));
        const auto parameter = parameters.find(name);
        if (parameter == parameters.end()) Fail("{}: unknown parameter ${}", attribute.where, name);
        result += parameter->second;
        // The limit matters when the text ends right after a braced name, with no closing brace
        // left to drop.
        rest.remove_prefix(std::min(rest.size(), name.size() + (braced ? 1 : 0)));
    }
    return result.append(rest);
}

/// The element without its children and with its parameters filled in. An attribute that they leave empty is dropped.
WrittenElement Resolve(const WrittenElement& element, const Parameters& parameters) {
    WrittenElement resolved{.tag = element.tag, .where = element.where};
    for (const Attribute& attribute : element.attributes) {
        std::string value = Substitute(attribute, parameters);
        // An attribute written as empty stays; one that only its parameters made empty goes, so a
        // value from a style can show through.
        if (value.empty() && !attribute.value.empty()) continue;
        resolved.attributes.push_back({attribute.name, std::move(value), attribute.where});
    }
    return resolved;
}

bool IsLeftOut(const WrittenElement& element, const WrittenElement& resolved) {
    const auto holds = [&](std::string_view name) { return ValueOr(resolved, name, "false") != "false"; };
    // The raw element is asked whether it has an "if", because Resolve drops one whose parameter
    // is empty, and that must count as false. Any value but "false" holds, even "0".
    return (element.Find("if") && !holds("if")) || holds("unless");
}

int WholeNumber(const WrittenElement& element, std::string_view name, std::string_view fallback) {
    const std::optional<int> number = ParseNumber<int>(ValueOr(element, name, fallback));
    if (!number) Fail("{}: {} must be a whole number", element.where, name);
    return *number;
}

}  // namespace

const Attribute* WrittenElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? &*found : nullptr;
}

void WrittenElement::Set(const Attribute& attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(attribute);
    } else if (attribute.name == "component") {
        // Components add up where other attributes replace: "Image" from a style and "Button" on
        // the element give "Image Button".
        found->value += " " + attribute.value;
    } else {
        *found = attribute;
    }
}

std::optional<WrittenElement> LayoutReader::Read(const std::string& path) {
    const WrittenElement* file = File(path);
    if (!file) return std::nullopt;
    Scope scope;
    return ExpandFile(*file, scope);
}

const WrittenElement* LayoutReader::File(const std::string& path) {
    if (const auto known = files.find(path); known != files.end()) return &known->second;
    const std::string assetPath = "layouts/" + path + ".xml";
    std::optional<std::string> text = assets.TryRead(assetPath);
    if (!text) return nullptr;
    const XmlFile file(assetPath, std::move(*text));
    return &files.emplace(path, FromXml(file, file.Root())).first->second;
}

WrittenElement LayoutReader::ExpandFile(const WrittenElement& file, Scope& scope) {
    scope.file = &file;
    for (const WrittenElement& child : file.children) {
        // Does not overwrite, so a value that the Use has already put in the scope wins over the
        // default.
        if (child.tag == "Param") scope.parameters.emplace(ValueOr(child, "name", ""), ValueOr(child, "default", ""));
    }
    std::vector<WrittenElement> roots;
    Expand(file, scope, roots);
    // A root left out by its condition gives none, and a Repeat as root may give several.
    if (roots.size() != 1) Fail("{}: a layout must have exactly one root object", file.where);
    // What no Slot has taken goes behind the root's own children.
    std::ranges::move(scope.content, std::back_inserter(roots[0].children));
    return std::move(roots[0]);
}

void LayoutReader::Expand(const WrittenElement& element, Scope& scope, std::vector<WrittenElement>& into) {
    if (element.tag == "Param" || element.tag == "Style") return;
    const WrittenElement resolved = Resolve(element, scope.parameters);
    if (IsLeftOut(element, resolved)) return;
    if (element.tag == "Slot") {
        std::ranges::move(scope.content, std::back_inserter(into));
        // The first Slot reached takes everything; a later one, or the same one in a further round
        // of a Repeat, adds nothing.
        scope.content.clear();
    } else if (element.tag == "Repeat") {
        ExpandRepeat(element, resolved, scope, into);
    } else {
        WrittenElement result{.tag = element.tag, .where = element.where};
        ApplyStyles(resolved, scope, result, 0);
        // The conditions are settled by now. Left in, they would reach the result or, on a Use,
        // count as overrides of the template's root.
        std::erase_if(result.attributes, [](const Attribute& a) { return a.name == "if" || a.name == "unless"; });
        // Children of a Use are expanded here, in the scope of the file they are written in, so
        // their parameters are that file's and not the template's.
        ExpandChildren(element, scope, result.children);
        into.push_back(element.tag == "Use" ? ExpandUse(std::move(result), scope) : std::move(result));
    }
}

void LayoutReader::ExpandChildren(const WrittenElement& element, Scope& scope, std::vector<WrittenElement>& into) {
    for (const WrittenElement& child : element.children) Expand(child, scope, into);
}

void LayoutReader::ExpandRepeat(const WrittenElement& repeat, const WrittenElement& resolved, Scope& scope,
                                std::vector<WrittenElement>& into) {
    // Restored at the end, so the counter vanishes after the loop and an outer parameter of the
    // same name gets its value back.
    const Parameters outer = scope.parameters;
    const int first = WholeNumber(resolved, "from", "1");
    // From 2 with a count of 3 gives 2, 3 and 4; a count of 0 or less gives nothing.
    const int end = first + WholeNumber(resolved, "count", "");
    for (int i = first; i < end; ++i) {
        scope.parameters[ValueOr(resolved, "as", "i")] = std::to_string(i);
        ExpandChildren(repeat, scope, into);
    }
    scope.parameters = outer;
}

WrittenElement LayoutReader::ExpandUse(WrittenElement use, const Scope& scope) {
    const std::string name = ValueOr(use, "template", "");
    // "Card" is looked for as "Pieces/Card", while a name with a slash is taken as the whole path.
    const WrittenElement* piece = File(name.find('/') == std::string::npos ? "Pieces/" + name : name);
    if (!piece) Fail("{}: there is no template \"{}\"", use.where, name);
    if (scope.depth > kDeepestNesting) Fail("{}: the template \"{}\" uses itself", use.where, name);

    // The parameters start out empty: a template sees its own Params and none of the caller's.
    Scope inner{.content = std::move(use.children), .depth = scope.depth + 1};
    std::vector<Attribute> overrides;
    for (const Attribute& attribute : use.attributes) {
        // An attribute that names a Param of the template fills it; the rest, but for "template",
        // are set on the template's root.
        if (Declared(piece, "Param", attribute.name)) {
            inner.parameters[attribute.name] = attribute.value;
        } else if (attribute.name != "template") {
            overrides.push_back(attribute);
        }
    }
    WrittenElement root = ExpandFile(*piece, inner);
    // For "Shop/Card" the fallback name is "Card". A name given on the Use still wins, since the
    // overrides follow.
    if (!root.Find("name")) root.Set({"name", std::string(Split(name, '/').back()), use.where});
    for (const Attribute& attribute : overrides) root.Set(attribute);
    return root;
}

// Later styles win over earlier ones, and the element's own attributes over all of them.
void LayoutReader::ApplyStyles(const WrittenElement& element, const Scope& scope, WrittenElement& target, int depth) {
    if (depth > kDeepestNesting) Fail("{}: a style includes itself", element.where);
    const std::string names = ValueOr(element, "style", "");
    for (const std::string_view name : Words(names)) {
        const WrittenElement* style = Declared(scope.file, "Style", name);
        // The file's own styles hide those of the same name in the shared "Styles" layout.
        if (!style) style = Declared(File("Styles"), "Style", name);
        if (!style) Fail("{}: unknown style {}", element.where, name);
        // The style's parameters are filled from the file that uses it, even when the style comes
        // from "Styles". Its own included styles are applied first, inside this call.
        ApplyStyles(Resolve(*style, scope.parameters), scope, target, depth + 1);
    }
    for (const Attribute& attribute : element.attributes) {
        // A style's name only identifies it and must not become the name of the object.
        const bool namesTheStyle = element.tag == "Style" && attribute.name == "name";
        if (attribute.name != "style" && !namesTheStyle) target.Set(attribute);
    }
}
