#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

/// Makes a struct a save record. The class name and the members' names and order are part of the file format; their
/// types are taken from the struct. A member may be a `bool`, `int`, `int64_t`, `float`, `double`, `DateTime`, an
/// optional string, another record, a vector of numbers (stored as an array) or of records (a list), or a `SaveMap`.
#define SAVE_RECORD(Class, ...)                                    \
    static constexpr std::string_view kClassName = #Class;         \
    static constexpr std::string_view kMemberNames = #__VA_ARGS__; \
    auto Members() {                                               \
        return std::tie(__VA_ARGS__);                              \
    }                                                              \
    auto Members() const {                                         \
        return std::tie(__VA_ARGS__);                              \
    }                                                              \
    bool operator==(const Class&) const = default

/// Lets a 32-bit enumeration be a key or a value of a `SaveMap`. Its name is part of the file format.
#define SAVE_ENUM(Enum)                              \
    constexpr std::string_view SavedEnumName(Enum) { \
        return #Enum;                                \
    }                                                \
    static_assert(sizeof(Enum) == 4)

/// Bytes that are not a save of the expected kind.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both are defined in SaveCodec.h and instantiated once for each file's root record.

/// The record and all that it holds as one MS-NRBF stream.
template <class Root>
std::string EncodeSave(const Root& root);

/// Reads one MS-NRBF stream, in time and memory bounded by its size. Throws `SaveFormatError`.
template <class Root>
Root DecodeSave(std::string_view bytes);
