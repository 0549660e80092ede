#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"

/// Base of a manager that is a component. The first one made is the instance, whether a layout holds it or the first
/// use creates it on an object named after its class; it outlives scene changes, and a second destroys its own object.
template <class T>
class ComponentSingleton : public Component {
public:
    static T& Instance() {
        if (!instance) SceneObject::Create(TypeName<T>()).template Add<T>();
        return static_cast<T&>(*instance);
    }

    /// The instance if there is one already; never creates it.
    static T* Existing() { return static_cast<T*>(instance.Get()); }

    /// Overrides call this first.
    void OnCreated() override {
        Object().KeepAcrossScenes();
        if (instance) {
            Object().Destroy();
        } else {
            instance = this;
        }
    }

private:
    inline static Ref<Component> instance;
};
