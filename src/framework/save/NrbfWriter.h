#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/NrbfType.h"

/// Writes an MS-NRBF stream in the form that every reader takes: objects and arrays follow one another and are joined
/// by forward references, and only strings, pairs and enumeration values stand in place.
class NrbfWriter {
public:
    /// Writes the record of the object `id`, whose turn has come.
    using WriteObject = void (*)(NrbfWriter& writer, int32_t id, const void* object);

    /// The whole stream of `root` and all that it refers to.
    static std::string Write(const void* root, WriteObject write);

    /// The number of buckets that a map of so many entries asks its reader for: a prime, or 0 for an empty map.
    static int32_t HashSize(size_t count);

    /// Starts an object; its members' values follow.
    void BeginClass(int32_t id, const NrbfType& type);
    /// Starts a pair or an enumeration value.
    void BeginClassInPlace(const NrbfType& type);
    /// Starts an array; its elements follow.
    void BeginArray(int32_t id, const NrbfType& element, size_t length);

    /// Refers to an object that is written later and must live until then.
    void Reference(const void* object, WriteObject write);
    /// Refers to the stream's one object of a class without members.
    void SharedReference(const NrbfType& type);
    void String(std::string_view text);

    /// A primitive's or a tag's own bytes.
    template <class T>
    void Raw(T value) {
        std::memcpy(Extend(sizeof value), &value, sizeof value);
    }

private:
    struct Pending {
        int32_t id;
        const void* object;
        WriteObject write;
    };
    struct Written {
        const NrbfType* type;
        int32_t id;
    };

    char* Extend(size_t count) {
        if (size + count > bytes.size()) bytes.resize(2 * (size + count));
        size += count;
        return &bytes[size - count];
    }
    void ReferenceTo(int32_t id);
    void Text(std::string_view text);
    void DescribeClass(int32_t id, const NrbfType& type);
    void DescribeType(const NrbfType& type);

    std::string bytes;
    size_t size = 0;
    int32_t nextId = 0;
    int32_t lastReferenced = 0;
    std::vector<Pending> queue;
    std::vector<Written> described;
    std::vector<Written> shared;
};
