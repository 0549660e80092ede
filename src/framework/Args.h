#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

/// The arguments of a panel, a scene or a bus event, read by position: `Args{3, true}`, then `args.At<int>(0)`.
/// Read each as exactly the type that it was given as; a text literal is a `std::string`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<std::any> given) : values(given) {
        for (std::any& value : values) {
            if (const auto* literal = std::any_cast<const char*>(&value)) value = std::string(*literal);
        }
    }

    std::size_t Count() const { return values.size(); }

    /// Null when there is no such argument or it is of another type.
    template <class T>
    const T* TryAt(std::size_t index) const {
        return index < values.size() ? std::any_cast<T>(&values[index]) : nullptr;
    }

    template <class T>
    T At(std::size_t index) const {
        const T* value = TryAt<T>(index);
        if (!value) Fail("argument {} is missing or is no {}", index, TypeName<T>());
        return *value;
    }

    template <class T>
    T AtOr(std::size_t index, T fallback) const {
        const T* value = TryAt<T>(index);
        return value ? *value : fallback;
    }

private:
    std::vector<std::any> values;
};
