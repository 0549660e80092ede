/*
 * Looks component classes up by name or by type, with a plain search that yields the earliest
 * match.
 */
#include "engine/scene/layout/ComponentCatalog.h"

#include <algorithm>

#include "engine/core/TypeName.h"

const ComponentType* ComponentCatalog::Find(std::string_view name) const {
    const auto found = std::ranges::find(types, name, &ComponentType::name);
    return found != types.end() ? &*found : nullptr;
}

const ComponentType* ComponentCatalog::Find(const std::type_info& type) const {
    const auto found = std::ranges::find_if(types, [&type](const ComponentType& known) { return *known.type == type; });
    return found != types.end() ? &*found : nullptr;
}

ComponentType& ComponentCatalog::NewType(const std::type_info& type, Component& (*attach)(SceneObject&)) {
    // A deque does not move its elements when it grows at the end, so references and pointers
    // handed out earlier stay valid.
    return types.emplace_back(ComponentType{.name = TypeName(type), .type = &type, .attach = attach});
}
