#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/NrbfGraph.h"

/// Parses an MS-NRBF stream that nobody vouches for. Objects may come in any order, in place or by reference, with or
/// without their members' types, but only of classes that the root leads to; and no length in the stream is believed
/// before the bytes behind it have been seen.
class NrbfReader {
public:
    /// Every class that a stream with this root may hold.
    static std::vector<const NrbfType*> ClassesUnder(const NrbfType& root);

    /// Reads up to the end record and ignores what follows. Throws `SaveFormatError`.
    static NrbfGraph Read(std::string_view stream, std::span<const NrbfType* const> classes);

private:
    /// One stored member: its place among its class's members, and its type if it is stored without a record.
    struct Slot {
        size_t member;
        NrbfPrimitive primitive;
    };
    /// What a class record said about its members, which later objects can repeat by its id.
    struct Layout {
        const NrbfType* type;
        size_t firstSlot;
        size_t slotCount;
    };
    struct StoredType {
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::string_view className;
    };

    NrbfReader(std::string_view stream, std::span<const NrbfType* const> classes);

    int32_t ReadHeader();
    NrbfRecord NextRecord();
    NrbfValue ReadValue(NrbfPrimitive primitive);
    NrbfValue ReadPrimitive(NrbfPrimitive primitive);
    NrbfValue ReadNulls(size_t count);
    NrbfValue ReadObject(NrbfRecord record);
    void ReadString(int32_t id);
    void ReadClassWithId(int32_t id);
    Layout ReadLayout(int32_t id, NrbfRecord record);
    void ReadMemberNames(const NrbfType& type, size_t count);
    StoredType ReadType(NrbfBinaryType binaryType);
    void ReadMembers(int32_t id, Layout layout);
    void ReadBinaryArray(int32_t id);
    void ReadElements(int32_t id, size_t length, StoredType type);
    const NrbfType& FindClass(std::string_view name);
    void ReadLibraryId();

    template <class T>
    T Raw();
    size_t Count();
    std::string_view Text();
    std::string_view Take(size_t count);
    [[noreturn]] void Fail(std::string_view why, std::string_view name = {}) const;

    std::string_view stream;
    std::span<const NrbfType* const> classes;
    size_t position = 0;
    int depth = 0;
    std::set<int32_t> libraries;
    std::map<int32_t, Layout> layouts;
    std::vector<Slot> slots;
    std::vector<NrbfGraph::Object> objects;
    std::vector<NrbfValue> values;
    std::vector<NrbfValue> openElements;  ///< of the arrays being read, whose elements may bring values of their own
    std::string plainName;
};
