/*
 * Turns the element tree that the reader returns into a tree of LayoutNode and keeps the result
 * under its path. Tags, component names and attribute names are resolved here, so an unknown one
 * fails on load with the place where it was written. Values stay text until a template is built
 * into objects. Compile walks the tree, listing an element's components before its attributes,
 * because a setting refers to its component by index.
 */
#include "engine/scene/layout/Layouts.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/scene/layout/ComponentCatalog.h"
#include "engine/scene/layout/LayoutReader.h"
#include "engine/scene/layout/ObjectAttributes.h"

namespace {

// Appends the type after the types it needs, and returns its own index. If B needs A, an empty
// node becomes A at 0 and B at 1, and the result is 1. A needed type that the node already has is
// shared, but the type itself is added without such a check, so callers look first. Needs must not
// form a circle, as a type is listed only after its needs.
int AddComponent(LayoutNode& node, const ComponentType& type) {
    for (const std::type_info* needed : type.needs) {
        const ComponentType* other = ComponentCatalog::Instance().Find(*needed);
        if (!other) Fail("{} needs a component that is not in the catalog", type.name);
        if (std::ranges::count(node.components, other) == 0) AddComponent(node, *other);
    }
    node.components.push_back(&type);
    return static_cast<int>(node.components.size()) - 1;
}

const ComponentType& TypeNamed(std::string_view name, const std::string& where) {
    const ComponentType* type = ComponentCatalog::Instance().Find(name == "Panel" ? "Canvas" : name);
    if (!type) Fail("{}: unknown element or component {}", where, name);
    return *type;
}

/// Gives the attribute to the first of the candidate components that knows it. "Class.name" picks the class.
void AddSetting(LayoutNode& node, const WrittenElement::Attribute& attribute, const std::vector<int>& candidates) {
    // Without a dot, front and back are the same part, and the class test below is skipped.
    const std::vector<std::string_view> parts = Split(attribute.name, '.');
    for (const int index : candidates) {
        const ComponentType& type = *node.components[index];
        if (parts.size() > 1 && type.name != parts.front()) continue;
        if (const ComponentType::Setter* setter = type.FindSetter(parts.back())) {
            // The index is stored because the component objects exist only once a template is
            // built. The setter points into the catalog's type, which must outlive the node.
            node.settings.push_back({index, setter, nullptr, attribute.value, attribute.where + ": " + attribute.name});
            return;
        }
    }
    Fail("{}: unknown attribute {}", attribute.where, attribute.name);
}

/// Adds the components that an element names, and lists them in the order in which they are offered attributes.
std::vector<int> AddOwnComponents(LayoutNode& node, const WrittenElement& element) {
    std::vector<std::string_view> names;
    if (element.tag != "Object" && element.tag != "Scene" && element.tag != "With") names.emplace_back(element.tag);
    if (const auto* extra = element.Find("component"))
        std::ranges::copy(Words(extra->value), std::back_inserter(names));

    // The search below starts here, so a "With" element can add a second component of a type that
    // the node already has.
    const int first = static_cast<int>(node.components.size());
    std::vector<int> order;
    for (const std::string_view name : names) {
        const ComponentType& type = TypeNamed(name, element.where);
        const auto present = std::find(node.components.begin() + first, node.components.end(), &type);
        // A named type may already have come in as a need of an earlier name. If A needs B and the
        // names are "A B", B lies at 0 and A at 1, and the order starts 1, 0: attributes are
        // offered in the order written, not in the order of creation.
        order.push_back(present != node.components.end() ? static_cast<int>(present - node.components.begin())
                                                         : AddComponent(node, type));
    }
    // Components that came in only as needs are offered attributes last. Indices already listed
    // are repeated without effect, since the first match wins.
    for (int index = first; index < std::ssize(node.components); ++index) order.push_back(index);
    return order;
}

// The default name is the tag for a child and the last part of the path for the root; a "name"
// attribute replaces it.
LayoutNode Compile(const WrittenElement& element, std::string_view defaultName) {
    LayoutNode node{.name = std::string(defaultName)};
    const std::vector<int> own = AddOwnComponents(node, element);
    for (const WrittenElement::Attribute& attribute : element.attributes) {
        // Object attributes go before component fields, so a plain "x" moves the object, while
        // "Class.x" misses that lookup and reaches the component.
        if (attribute.name == "name") {
            node.name = attribute.value;
        } else if (const ObjectSetter setter = FindObjectAttribute(attribute.name)) {
            node.settings.push_back({-1, nullptr, setter, attribute.value, attribute.where + ": " + attribute.name});
        } else if (attribute.name != "component") {
            AddSetting(node, attribute, own);
        }
    }
    for (const WrittenElement& child : element.children) {
        if (child.tag != "With") {
            node.children.push_back(Compile(child, child.tag));
            continue;
        }
        // A "With" element makes no child: its components join this node, and its attributes are
        // offered to those new components alone. Even "name" or "x" means a component field there.
        const std::vector<int> added = AddOwnComponents(node, child);
        for (const WrittenElement::Attribute& attribute : child.attributes) {
            if (attribute.name != "component") AddSetting(node, attribute, added);
        }
    }
    return node;
}

}  // namespace

// The reader holds a reference to the current World's assets, so they must exist before this and
// outlive it.
Layouts::Layouts() : reader(std::make_unique<LayoutReader>(World::Current().GetAssets())) {}
// Defined here because the header only declares LayoutReader, and unique_ptr needs the whole type
// to delete it.
Layouts::~Layouts() = default;

const Template* Layouts::TryLoad(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) return &known->second;
    const std::optional<WrittenElement> root = reader->Read(path);
    if (!root) return nullptr;
    // The entry is added only after compiling succeeds, so a malformed layout leaves nothing
    // behind. Map entries stay in place as others are added, which keeps the returned pointers
    // valid. "UI/UI_Main" gives the root the default name "UI_Main".
    return &templates.emplace(path, Compile(*root, Split(path, '/').back())).first->second;
}

const Template& Layouts::Load(const std::string& path) {
    const Template* found = TryLoad(path);
    if (!found) Fail("there is no layout {}", path);
    return *found;
}
