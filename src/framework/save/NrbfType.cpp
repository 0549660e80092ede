/*
 * Builds the descriptions that the reader and the writer share. Each factory goes through Named,
 * which keeps the full name for writing and derives the plain one that the reader matches classes
 * by. Types point to their elements and members without owning them, so those must outlive them
 * and stay where they are.
 */
#include "framework/save/NrbfType.h"

#include <algorithm>

namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

NrbfType Named(NrbfBinaryType binaryType, std::string_view name) {
    NrbfType type;
    type.binaryType = binaryType;
    type.name = name;
    NrbfType::StripLibraries(name, type.plainName);
    return type;
}

}  // namespace

NrbfType NrbfType::Primitive(NrbfPrimitive primitive, std::string_view name) {
    NrbfType type = Named(NrbfBinaryType::Primitive, name);
    type.primitive = primitive;
    return type;
}

NrbfType NrbfType::String() {
    return Named(NrbfBinaryType::String, "System.String");
}

NrbfType NrbfType::ArrayOf(const NrbfType& element) {
    // An array of classes carries its elements' tag, and only element tells it from a class.
    NrbfType type = Named(element.IsClass() ? element.binaryType : NrbfBinaryType::PrimitiveArray, element.name + "[]");
    type.element = &element;
    return type;
}

// The names are cut one per type and stay views into the given text, which must outlive the type.
NrbfType NrbfType::Record(std::string_view name, std::string_view memberNames,
                          const std::vector<const NrbfType*>& memberTypes) {
    NrbfType type = Named(NrbfBinaryType::Class, name);
    for (const NrbfType* memberType : memberTypes) {
        const std::string_view memberName = memberNames.substr(0, memberNames.find(", "));
        type.members.push_back({memberName, memberType});
        // The last name has no separator behind it, so the cut is limited to what is left.
        memberNames.remove_prefix(std::min(memberName.size() + 2, memberNames.size()));
    }
    return type;
}

NrbfType NrbfType::Collection(std::string_view name, const std::vector<const NrbfType*>& arguments,
                              std::vector<Member> members) {
    std::string list;
    for (const NrbfType* argument : arguments) {
        // Each argument gets brackets and a library of its own, as in [[Key, library],[Value,
        // library]].
        list.append(list.empty() ? "[" : ",[").append(argument->name).append(", ");
        list.append(argument->binaryType == NrbfBinaryType::Class ? kLibrary : kSystemLibrary).append("]");
    }
    std::string fullName = std::string("System.Collections.Generic.").append(name);
    if (!arguments.empty()) fullName.append("`").append(std::to_string(arguments.size())).append("[" + list + "]");
    NrbfType type = Named(NrbfBinaryType::SystemClass, fullName);
    type.members = std::move(members);
    return type;
}

// The example below becomes "Map`2[[Key],[Value]]". A library's inner commas go with it, as the
// cut reaches to the next bracket, or to the end if there is none.
void NrbfType::StripLibraries(std::string_view name, std::string& plain) {
    // In "Map`2[[Key, library],[Value, library]]" a library runs from a comma that follows no bracket to the next one.
    plain.clear();
    for (size_t comma = name.find(','); comma != name.npos; comma = name.find(',')) {
        const bool betweenArguments = comma > 0 && name[comma - 1] == ']';
        const size_t next = betweenArguments ? comma + 1 : std::min(name.find(']', comma), name.size());
        plain.append(name.substr(0, betweenArguments ? next : comma));
        name.remove_prefix(next);
    }
    plain.append(name);
}

bool NrbfType::IsClass() const {
    return !element && (binaryType == NrbfBinaryType::Class || binaryType == NrbfBinaryType::SystemClass);
}
