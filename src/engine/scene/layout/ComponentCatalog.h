#pragma once

#include <deque>

#include "engine/scene/Bindings.h"
#include "engine/scene/Singleton.h"

/// The component classes that layouts can name.
class ComponentCatalog final : public Singleton<ComponentCatalog> {
public:
    /// Adds classes under their own names. A class needs a `Describe` only if layouts set or call something of it.
    template <class... Classes>
    void Add() {
        (AddOne<Classes>(), ...);
    }

    /// Null when no such class was added.
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(const std::type_info& type) const;

private:
    template <class T>
    void AddOne() {
        Bindings<T> bind(NewType(typeid(T), &Bindings<T>::Attach));
        if constexpr (requires { T::Describe(bind); }) T::Describe(bind);
    }

    ComponentType& NewType(const std::type_info& type, Component& (*attach)(SceneObject&));

    std::deque<ComponentType> types;
};
