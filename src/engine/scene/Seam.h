#pragma once

#include <functional>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Singleton.h"

/// How code reaches something that lives in a folder above it: the lower folder declares an interface, and start-up
/// connects a function that finds whoever implements it just now.
template <class Interface>
class Seam final : public Singleton<Seam<Interface>> {
public:
    static void Connect(std::function<Interface*()> finder) { Seam::Instance().finder = std::move(finder); }

    /// Null while nothing implements the interface.
    static Interface* TryGet() {
        const auto& finder = Seam::Instance().finder;
        return finder ? finder() : nullptr;
    }

    static Interface& Get() {
        Interface* found = TryGet();
        if (!found) Fail("there is no {} now", TypeName<Interface>());
        return *found;
    }

private:
    std::function<Interface*()> finder;
};
