/*
 * Makes live objects from a compiled node tree. Populate first creates the whole tree with its
 * components attached, then applies object attributes, then component fields, and finally lets the
 * components be created. The list of Built entries carries nodes and their objects from pass to
 * pass.
 */
#include "engine/scene/layout/Template.h"

#include "engine/core/Error.h"
#include "engine/scene/layout/ComponentCatalog.h"

struct Template::Built {
    const LayoutNode& node;
    SceneObject& object;
    // Runs parallel to node.components, so a setting's index fits both.
    std::vector<Component*> components;

    void Apply(bool toComponents) const {
        for (const LayoutNode::Setting& setting : node.settings) {
            if ((setting.component >= 0) != toComponents) continue;
            const LayoutValue value{setting.value, object};
            try {
                toComponents ? (*setting.setComponent)(*components[setting.component], value)
                             : setting.setObject(value);
            } catch (const std::exception& error) {
                // Value parsers know only the text, so the place in the layout file is added here.
                Fail("{}: {}", setting.where, error.what());
            }
        }
    }
};

void Template::AddComponent(SceneObject& object, std::string_view className) {
    const ComponentType* type = ComponentCatalog::Instance().Find(className);
    if (!type) Fail("unknown component {}", className);
    type->attach(object);
    object.CreateComponents();
}

SceneObject& Template::Build(const LayoutNode& node, SceneObject* parent, const Adjust& adjust) {
    SceneObject& object = SceneObject::Create(node.name, parent);
    try {
        Populate(node, object, adjust);
    } catch (...) {
        // Takes the children made so far with it. Fill has no such step, as its object belongs to
        // the caller.
        object.DestroyNow();
        throw;
    }
    return object;
}

// In passes, so that a field can name any object of the layout and `OnCreated` finds every field set.
void Template::Populate(const LayoutNode& node, SceneObject& object, const Adjust& adjust) {
    std::vector<Built> built;
    AddObjects(node, object, built);
    for (const Built& each : built) each.Apply(false);
    for (const Built& each : built) each.Apply(true);
    // Runs after the settings, so it can override them, and before the components are created, so
    // they see its changes.
    if (adjust) adjust(object);
    for (const Built& each : built) each.object.CreateComponents();
}

void Template::AddObjects(const LayoutNode& node, SceneObject& object, std::vector<Built>& built) {
    // Points into the template, which must therefore outlive the object's use of it.
    object.source = &node;
    Built& entry = built.emplace_back(Built{node, object, {}});
    // Finish with the entry before recursing: the next emplace_back may move the vector's contents
    // and leave this reference dangling.
    for (const ComponentType* type : node.components) entry.components.push_back(&type->attach(object));
    for (const LayoutNode& child : node.children) AddObjects(child, SceneObject::Create(child.name, &object), built);
}
