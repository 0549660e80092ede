/*
 * Describes one component class to the layout code: how to attach it to an object, what else comes
 * with it, and which functions set its attributes or answer to its handler names.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Component;
class SceneObject;
struct LayoutValue;

/// What layouts know of one component class.
struct ComponentType {
    using Setter = std::function<void(Component&, const LayoutValue&)>;
    using Handler = std::function<void(Component&, float)>;

    void AddSetter(std::string_view attribute, Setter setter);
    void AddHandler(std::string_view handlerName, Handler handler);
    // Null when no setter has that name.
    const Setter* FindSetter(std::string_view attribute) const;
    const Handler* FindHandler(std::string_view handlerName) const;

    std::string name;
    const std::type_info* type = nullptr;
    Component& (*attach)(SceneObject&) = nullptr;
    /// Components that a layout adds along with it.
    std::vector<const std::type_info*> needs;
    // Entries of the same name are all kept, and their order decides which one counts.
    std::vector<std::pair<std::string, Setter>> setters;
    std::vector<std::pair<std::string, Handler>> handlers;
};
