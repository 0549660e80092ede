#pragma once

#include <bit>
#include <cstdint>

// The tags of the MS-NRBF format, as far as an object graph of save records can use them.

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class NrbfRecord : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
};

/// How a class record describes a member, and an array record its elements.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : uint8_t {
    None = 0,  ///< not of the format: the value is a record of its own
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
};

enum class NrbfArrayShape : uint8_t { Single = 0, Rectangular = 2, SingleOffset = 3, RectangularOffset = 5 };
