#pragma once

#include <string>
#include <typeinfo>

/// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}
