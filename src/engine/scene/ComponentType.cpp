/*
 * Keeps a component class's attribute setters and handlers as lists of named functions, and
 * searches them from the back.
 */
#include "engine/scene/ComponentType.h"

namespace {

/// The last entry wins, so that a class can replace what its base declared.
template <class Function>
const Function* Named(const std::vector<std::pair<std::string, Function>>& entries, std::string_view name) {
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // The pointer leads into the vector, so adding another entry to that list can leave it
        // dangling.
        if (entry->first == name) return &entry->second;
    }
    // An unknown name is no error here; the caller decides what null means.
    return nullptr;
}

}  // namespace

void ComponentType::AddSetter(std::string_view attribute, Setter setter) {
    setters.emplace_back(attribute, std::move(setter));
}
void ComponentType::AddHandler(std::string_view handlerName, Handler handler) {
    handlers.emplace_back(handlerName, std::move(handler));
}
const ComponentType::Setter* ComponentType::FindSetter(std::string_view attribute) const {
    return Named(setters, attribute);
}
const ComponentType::Handler* ComponentType::FindHandler(std::string_view handlerName) const {
    return Named(handlers, handlerName);
}
