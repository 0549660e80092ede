#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "framework/save/NrbfType.h"

/// A member's or an element's value as it stood in a stream.
struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    NrbfPrimitive primitive = NrbfPrimitive::None;
    /// A primitive's bytes, an object's id, or in an array the number of nulls in a row.
    uint64_t bits = 0;
};

/// The objects of a parsed stream, from which the records are then filled. Every access checks that the value is of
/// the kind asked for, and throws `SaveFormatError` when it is not.
class NrbfGraph {
public:
    struct Object {
        enum class Kind : uint8_t { Class, Array, String };

        int32_t id = 0;
        Kind kind = Kind::Class;
        /// Its class, or its elements' when the array names one.
        const NrbfType* type = nullptr;
        /// Its part of the values, or of the stream for a string.
        size_t first = 0;
        size_t count = 0;
    };

    /// The stream must outlive the graph.
    NrbfGraph(std::string_view stream, std::vector<Object> objects, std::vector<NrbfValue> values, int32_t rootId);

    NrbfValue Root() const { return root; }
    uint64_t Primitive(NrbfValue value, const NrbfType& type) const;
    std::string_view String(NrbfValue value);
    /// One value for each of the type's members, in its order; null for an optional member that was left out.
    std::span<const NrbfValue> Members(NrbfValue value, const NrbfType& type);
    /// A run of nulls counts as one element, however long it is.
    std::span<const NrbfValue> Elements(NrbfValue value, const NrbfType& element);

private:
    const Object* Find(NrbfValue value) const;
    void Spend(size_t amount);

    std::string_view stream;
    std::vector<Object> objects;  ///< sorted by id
    std::vector<NrbfValue> values;
    NrbfValue root;
    /// How much may still be handed out. An object can be referred to many times, so without it a small file could
    /// unfold into a huge record.
    size_t allowance;
};
