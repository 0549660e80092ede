#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/LayoutValue.h"

/// Lets a component class tell layouts what they may set and call. The class declares
/// `static void Describe(Bindings<T>& bind)` and is added to the `ComponentCatalog`.
template <class T>
class Bindings {
public:
    explicit Bindings(ComponentType& type) : type(type) {}

    /// An attribute that is read into a data member.
    template <class Value, class Owner>
    void Field(std::string_view name, Value Owner::*member) {
        Custom(name, [member](T& self, const LayoutValue& value) { Read(value, self.*member); });
    }

    /// An attribute that is handed to a setter.
    template <class Value, class Owner>
    void Property(std::string_view name, void (Owner::*setter)(Value)) {
        Custom(name,
               [setter](T& self, const LayoutValue& value) { (self.*setter)(ReadAs<std::decay_t<Value>>(value)); });
    }

    /// An attribute for an enumeration, whose members have these names, in the order of their values.
    template <class Enum, class Owner>
    void Choice(std::string_view name, Enum Owner::*member, std::vector<std::string_view> names) {
        Custom(name, [member, names = std::move(names)](T& self, const LayoutValue& value) {
            self.*member = static_cast<Enum>(value.IndexAmong(names));
        });
    }

    /// An attribute that `set(T&, const LayoutValue&)` reads in its own way.
    template <class Set>
    void Custom(std::string_view name, Set set) {
        type.AddSetter(name, [set](Component& self, const LayoutValue& value) { set(static_cast<T&>(self), value); });
    }

    /// An attribute that names the handler to run when the signal is raised.
    template <class Owner>
    void Event(std::string_view name, Signal<> Owner::*signal) {
        Custom(name, [signal](T& self, const LayoutValue& value) {
            (self.*signal).Add([handler = value.Handler()] { handler(0); });
        });
    }

    /// The same for a signal that carries one number or flag.
    template <class Owner, class Value>
    void Event(std::string_view name, Signal<Value> Owner::*signal) {
        Custom(name, [signal](T& self, const LayoutValue& value) { (self.*signal).Add(value.Handler()); });
    }

    /// A method that events on this object and below it may name.
    template <class Owner>
    void Handler(std::string_view name, void (Owner::*method)()) {
        type.AddHandler(name, [method](Component& self, float) { (static_cast<T&>(self).*method)(); });
    }

    template <class Owner, class Value>
    void Handler(std::string_view name, void (Owner::*method)(Value)) {
        type.AddHandler(name, [method](Component& self, float value) {
            (static_cast<T&>(self).*method)(static_cast<Value>(value));
        });
    }

    /// Takes over everything that a base class describes.
    template <class Parent>
    void Base() {
        Bindings<Parent> inherited(type);
        Parent::Describe(inherited);
    }

    /// Another component that a layout puts on the object along with this one.
    template <class Other>
    void Needs() {
        type.needs.push_back(&typeid(Other));
    }

private:
    friend class ComponentCatalog;

    static Component& Attach(SceneObject& object) { return object.AddUncreated<T>(); }

    ComponentType& type;
};
