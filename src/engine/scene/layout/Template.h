#pragma once

#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"

/// One object of a layout, with its styles and pieces already worked in.
struct LayoutNode {
    /// One attribute, for the component at `component` or, with -1, for the object itself.
    struct Setting {
        int component = -1;
        const ComponentType::Setter* setComponent = nullptr;
        void (*setObject)(const LayoutValue&) = nullptr;
        std::string value;
        /// File, line and attribute, for errors.
        std::string where;
    };

    std::string name;
    std::vector<const ComponentType*> components;
    std::vector<Setting> settings;
    std::vector<LayoutNode> children;
};

/// A layout that has been read and checked, from which any number of objects can be made.
class Template {
public:
    explicit Template(LayoutNode root) : root(std::move(root)) {}

    /// Builds a copy under `parent`, or as a root of the active scene. A copy that fails half way is removed again.
    SceneObject& Create(SceneObject* parent = nullptr) const { return Build(root, parent, nullptr); }

    /// Builds the layout's root into an object that exists already.
    void Fill(SceneObject& object) const { Populate(root, object, nullptr); }

    /// Adds a component by the name that layouts know it under.
    static void AddComponent(SceneObject& object, std::string_view className);

private:
    friend class SceneObject;
    using Adjust = std::function<void(SceneObject&)>;
    struct Built;

    static SceneObject& Build(const LayoutNode& node, SceneObject* parent, const Adjust& adjust);
    static void Populate(const LayoutNode& node, SceneObject& object, const Adjust& adjust);
    static void AddObjects(const LayoutNode& node, SceneObject& object, std::vector<Built>& built);

    LayoutNode root;
};
