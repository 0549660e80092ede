#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/NrbfFormat.h"

/// A type as the save format knows it. The writer describes objects from these, and the reader accepts no class that
/// the root's type does not lead to. Each exists once, so types compare by address.
struct NrbfType {
    struct Member {
        std::string_view name;
        const NrbfType* type = nullptr;
        bool optional = false;
    };

    /// The library that the game's own classes are written under. Reading pays no attention to it.
    static constexpr std::string_view kLibrary = "Museum, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    static NrbfType Primitive(NrbfPrimitive primitive, std::string_view name);
    static NrbfType String();
    static NrbfType ArrayOf(const NrbfType& element);
    /// `memberNames` are separated by a comma and a blank.
    static NrbfType Record(std::string_view name, std::string_view memberNames,
                           const std::vector<const NrbfType*>& memberTypes);
    /// A class of the format's own collections library.
    static NrbfType Collection(std::string_view name, const std::vector<const NrbfType*>& arguments,
                               std::vector<Member> members = {});

    /// A class name without the libraries that its generic arguments name.
    static void StripLibraries(std::string_view name, std::string& plain);

    bool IsClass() const;

    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    std::string name;
    std::string plainName;
    std::vector<Member> members;
    const NrbfType* element = nullptr;
    /// Classes that other writers put in this one's place.
    std::vector<const NrbfType*> alternatives;
};
