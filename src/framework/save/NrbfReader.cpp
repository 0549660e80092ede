/*
 * Walks the stream once from front to back and flattens it into lists of objects and values for an
 * NrbfGraph. Read takes the header and hands each top-level record to ReadObject, which reaches
 * nested objects through ReadValue. Only Take moves the position, so its bounds check covers every
 * read. Descriptions of classes and libraries are gathered on the way and must come before the
 * records that use them. References are kept as bare ids, so they may point forward; the graph's
 * constructor checks where they lead.
 */
#include "framework/save/NrbfReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "framework/save/SaveRecord.h"

namespace {

/// The deepest save, written all in place, nests ten objects.
constexpr int kMaxDepth = 32;
constexpr size_t kMaxQuotedName = 120;
/// Room for a usual player file, so that reading one seldom allocates.
constexpr size_t kUsualObjects = 192;
constexpr size_t kUsualValues = 512;

using ObjectKind = NrbfGraph::Object::Kind;

// A class is listed before its members are followed, so a class that leads back to itself ends the
// recursion. An array is not listed, only what its elements lead to.
void Collect(const NrbfType& type, std::vector<const NrbfType*>& classes) {
    if (type.element) Collect(*type.element, classes);
    if (!type.IsClass() || std::ranges::count(classes, &type) > 0) return;
    classes.push_back(&type);
    for (const auto& member : type.members) Collect(*member.type, classes);
    for (const NrbfType* alternative : type.alternatives) Collect(*alternative, classes);
}

// Going through 32 unsigned bits keeps a negative id from spreading into the upper half; the graph
// casts it back.
NrbfValue ObjectValue(int32_t id) {
    return {.kind = NrbfValue::Kind::Object, .bits = static_cast<uint32_t>(id)};
}

/// How many members or elements a value fills.
size_t Width(NrbfValue value) {
    // Only a null's bits are a length. In other values they are a number or an id and must not be
    // counted.
    return value.kind == NrbfValue::Kind::Null ? value.bits : 1;
}

}  // namespace

std::vector<const NrbfType*> NrbfReader::ClassesUnder(const NrbfType& root) {
    std::vector<const NrbfType*> classes;
    Collect(root, classes);
    return classes;
}

NrbfGraph NrbfReader::Read(std::string_view stream, std::span<const NrbfType* const> classes) {
    NrbfReader reader(stream, classes);
    const int32_t rootId = reader.ReadHeader();
    // The returned values are dropped here, because ReadObject has already listed the objects.
    for (NrbfRecord record = reader.NextRecord(); record != NrbfRecord::MessageEnd; record = reader.NextRecord()) {
        reader.ReadObject(record);
    }
    return {stream, std::move(reader.objects), std::move(reader.values), rootId};
}

NrbfReader::NrbfReader(std::string_view stream, std::span<const NrbfType* const> classes)
    : stream(stream), classes(classes) {
    objects.reserve(kUsualObjects);
    values.reserve(kUsualValues);
}

template <class T>
T NrbfReader::Raw() {
    T value;
    // Copied because a number can start at any byte, aligned or not.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
}

int32_t NrbfReader::ReadHeader() {
    if (stream.empty()) throw SaveFormatError("the file is empty");
    if (Raw<NrbfRecord>() != NrbfRecord::Header) Fail("not a save file");
    const auto rootId = Raw<int32_t>();
    Raw<int32_t>();  // the id of a remote call's headers
    // The two halves of the version are read in order, as || evaluates its left side first.
    if (Raw<int32_t>() != 1 || Raw<int32_t>() != 0) Fail("unknown format version");
    return rootId;
}

// Passes over what may stand before any value: library names, of which only the id is kept, and
// empty short runs of nulls, which fill no member or element.
NrbfRecord NrbfReader::NextRecord() {
    for (;;) {
        const auto record = Raw<NrbfRecord>();
        if (record == NrbfRecord::Library) {
            libraries.insert(Raw<int32_t>());
            Text();
        } else if (record == NrbfRecord::NullMultiple256 && stream.substr(position).starts_with('\0')) {
            Take(1);  // The short run, unlike the long one, may be empty.
        } else {
            return record;
        }
    }
}

// A primitive type means that the bare value follows; None means that a record with its own tag
// does.
NrbfValue NrbfReader::ReadValue(NrbfPrimitive primitive) {
    if (primitive != NrbfPrimitive::None) return ReadPrimitive(primitive);
    switch (const NrbfRecord record = NextRecord()) {
        case NrbfRecord::Reference: return ObjectValue(Raw<int32_t>());
        case NrbfRecord::PrimitiveTyped: return ReadPrimitive(Raw<NrbfPrimitive>());
        case NrbfRecord::Null: return ReadNulls(1);
        case NrbfRecord::NullMultiple256: return ReadNulls(Raw<uint8_t>());
        case NrbfRecord::NullMultiple: return ReadNulls(Count());
        // Any other tag must start an object in place. Those that cannot, such as the end record,
        // fail in ReadObject.
        default: return ReadObject(record);
    }
}

NrbfValue NrbfReader::ReadPrimitive(NrbfPrimitive primitive) {
    NrbfValue value{.kind = NrbfValue::Kind::Primitive, .primitive = primitive};
    switch (primitive) {
        case NrbfPrimitive::Boolean: value.bits = Raw<uint8_t>() != 0; break;
        case NrbfPrimitive::Int32:
        // Narrow values leave the upper bits zero. A Single is kept as its bit pattern, not
        // converted.
        case NrbfPrimitive::Single: value.bits = Raw<uint32_t>(); break;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::DateTime: value.bits = Raw<uint64_t>(); break;
        default: Fail("a kind of number that no save holds");
    }
    return value;
}

NrbfValue NrbfReader::ReadNulls(size_t count) {
    // With 0 refused, each value fills at least one place, so the loops over members and elements
    // always advance.
    if (count == 0) Fail("a run of no nulls");
    return {.bits = count};
}

NrbfValue NrbfReader::ReadObject(NrbfRecord record) {
    // Only objects written in place add a level. The count is not restored on an exception, since
    // that ends the reading.
    if (++depth > kMaxDepth) Fail("objects are nested too deeply");
    const auto id = Raw<int32_t>();
    switch (record) {
        case NrbfRecord::String: ReadString(id); break;
        case NrbfRecord::ClassWithId: ReadClassWithId(id); break;
        case NrbfRecord::SystemClassWithMembers:
        case NrbfRecord::ClassWithMembers:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes: ReadMembers(id, ReadLayout(id, record)); break;
        case NrbfRecord::BinaryArray: ReadBinaryArray(id); break;
        case NrbfRecord::ArraySingleObject: ReadElements(id, Count(), {}); break;
        case NrbfRecord::ArraySinglePrimitive: {
            // The length stands before the type in the stream, and the order in which arguments
            // are evaluated is not fixed, so it is read in a statement of its own.
            const size_t length = Count();
            ReadElements(id, length, ReadType(NrbfBinaryType::Primitive));
            break;
        }
        default: Fail("a kind of record that does not belong here");
    }
    --depth;
    return ObjectValue(id);
}

void NrbfReader::ReadString(int32_t id) {
    const size_t length = Text().size();
    // Text leaves the position just behind the characters: 5 of them that end at byte 40 are
    // stored as first 35, count 5.
    objects.push_back({id, ObjectKind::String, nullptr, position - length, length});
}

void NrbfReader::ReadClassWithId(int32_t id) {
    // The id is that of the earlier object whose record described the class.
    const auto found = layouts.find(Raw<int32_t>());
    if (found == layouts.end()) Fail("an object of a class that was never described");
    ReadMembers(id, found->second);
}

NrbfReader::Layout NrbfReader::ReadLayout(int32_t id, NrbfRecord record) {
    const NrbfType& type = FindClass(Text());
    // The braces evaluate from left to right, so firstSlot is taken before ReadMemberNames adds
    // the slots.
    const Layout layout{&type, slots.size(), Count()};
    ReadMemberNames(type, layout.slotCount);
    if (record == NrbfRecord::ClassWithMembersAndTypes || record == NrbfRecord::SystemClassWithMembersAndTypes) {
        size_t slot = layout.firstSlot;
        // Take moves past all the tags at once, because the details that ReadType reads for each
        // member stand behind the last tag. The stream's type replaces the expected one, so a
        // value of another width is still read whole and is refused later by the graph.
        for (const char binaryType : Take(layout.slotCount)) {
            slots[slot++].primitive = ReadType(static_cast<NrbfBinaryType>(binaryType)).primitive;
        }
    }
    if (record == NrbfRecord::ClassWithMembersAndTypes || record == NrbfRecord::ClassWithMembers) ReadLibraryId();
    // Stored before the members are read, so an object nested in this one can already use the
    // layout.
    layouts.emplace(id, layout);
    return layout;
}

// Members may come in another order than the type's, so each slot notes the index it fills. An
// unknown or repeated name fails, which also ends a huge count after at most one name more than
// the type has members.
void NrbfReader::ReadMemberNames(const NrbfType& type, size_t count) {
    std::vector<bool> seen(type.members.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string_view name = Text();
        const auto member = std::ranges::find(type.members, name, &NrbfType::Member::name);
        const auto index = static_cast<size_t>(member - type.members.begin());
        // The end is tested first, since its index lies outside seen.
        if (member == type.members.end() || seen[index]) Fail(type.plainName + " has the unexpected member", name);
        seen[index] = true;
        slots.push_back({index, member->type->primitive});
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i] && !type.members[i].optional) Fail(type.plainName + " lacks the member", type.members[i].name);
    }
}

NrbfReader::StoredType NrbfReader::ReadType(NrbfBinaryType binaryType) {
    StoredType type;
    switch (binaryType) {
        case NrbfBinaryType::Primitive:
            type.primitive = Raw<NrbfPrimitive>();
            if (type.primitive == NrbfPrimitive::None) Fail("a number without a type");
            break;
        // Read only to get past it; the array's own record names the type again.
        case NrbfBinaryType::PrimitiveArray: Raw<NrbfPrimitive>(); break;
        case NrbfBinaryType::SystemClass: type.className = Text(); break;
        case NrbfBinaryType::Class:
            type.className = Text();
            ReadLibraryId();
            break;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray: break;
        default: Fail("an unknown kind of member");
    }
    return type;
}

void NrbfReader::ReadMembers(int32_t id, Layout layout) {
    const size_t first = values.size();
    const size_t count = layout.type->members.size();
    // The whole block is set aside first, so that values of nested objects land behind it and the
    // members stay together. It starts out as nulls, which is what optional members left out
    // remain.
    values.resize(first + count);
    objects.push_back({id, ObjectKind::Class, layout.type, first, count});
    for (size_t read = 0; read < layout.slotCount;) {
        // Copied, since reading a nested class can add slots and move the list.
        const Slot slot = slots[layout.firstSlot + read];
        const NrbfValue value = ReadValue(slot.primitive);
        // A run of nulls is put in its first place and the rest keep their default. With 3 slots
        // and a run of 2 nulls at the start, the next value read belongs to slot 2.
        values[first + slot.member] = value;
        read += Width(value);
        if (read > layout.slotCount) Fail("more nulls than members");
    }
}

void NrbfReader::ReadBinaryArray(int32_t id) {
    const auto shape = Raw<NrbfArrayShape>();
    const bool hasOffset = shape == NrbfArrayShape::SingleOffset || shape == NrbfArrayShape::RectangularOffset;
    const bool flat = hasOffset || shape == NrbfArrayShape::Single || shape == NrbfArrayShape::Rectangular;
    // The number of dimensions decides how many lengths follow, so anything but 1 ends here,
    // whatever the shape is called.
    if (!flat || Raw<int32_t>() != 1) Fail("an array of more than one dimension");
    const size_t length = Count();
    if (hasOffset && Raw<int32_t>() != 0) Fail("an array that does not start at 0");
    ReadElements(id, length, ReadType(Raw<NrbfBinaryType>()));
}

void NrbfReader::ReadElements(int32_t id, size_t length, StoredType type) {
    const NrbfType* elementClass = type.className.empty() ? nullptr : &FindClass(type.className);
    // Arrays inside this one push their elements above this mark and cut them off again before
    // they return, so from here up the list holds only this array's own.
    const size_t start = openElements.size();
    for (size_t read = 0; read < length;) {
        const NrbfValue value = ReadValue(type.primitive);
        // Nothing is reserved for the stated length; the list grows only with values that were
        // read. A length of 5 made of a reference, a run of 3 nulls and a reference gives 3
        // entries.
        openElements.push_back(value);
        read += Width(value);
        if (read > length) Fail("more nulls than elements");
    }
    const auto elements = std::span(openElements).subspan(start);
    objects.push_back({id, ObjectKind::Array, elementClass, values.size(), elements.size()});
    values.insert(values.end(), elements.begin(), elements.end());
    openElements.resize(start);
}

// Compares names without libraries, so the version of a library makes no difference. The name is
// built in a member to reuse its memory.
const NrbfType& NrbfReader::FindClass(std::string_view name) {
    NrbfType::StripLibraries(name, plainName);
    const auto found = std::ranges::find(classes, plainName, &NrbfType::plainName);
    if (found == classes.end()) Fail("this file cannot hold the class", plainName);
    return **found;
}

void NrbfReader::ReadLibraryId() {
    if (!libraries.contains(Raw<int32_t>())) Fail("a library that was never named");
}

size_t NrbfReader::Count() {
    const auto count = Raw<int32_t>();
    // Cast to size_t, a negative count would turn into a huge one.
    if (count < 0) Fail("a negative count");
    return static_cast<size_t>(count);
}

// The length comes in groups of 7 bits, lowest first, and a set top bit says that more follow:
// 0x96 0x01 is 22 + 128 = 150. Five bytes are the most it may take.
std::string_view NrbfReader::Text() {
    size_t length = 0;
    for (int shift = 0; shift < 32; shift += 7) {
        const auto byte = Raw<uint8_t>();
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if (byte < 0x80) return Take(length);
    }
    Fail("a string's length does not end");
}

std::string_view NrbfReader::Take(size_t count) {
    // Compared with what is left, as position + count could overflow. The position never passes
    // the end, so the difference cannot wrap.
    if (count > stream.size() - position) Fail("the file ends too early");
    position += count;
    return {stream.data() + position - count, count};
}

void NrbfReader::Fail(std::string_view why, std::string_view name) const {
    // The name comes from the file and goes to the log and the screen.
    std::string message(why);
    if (!name.empty()) message += ' ';
    // The cast matters: isprint is undefined for negative values, which a char above 127 may have.
    for (const char c : name.substr(0, kMaxQuotedName))
        message += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    throw SaveFormatError(message + " (at byte " + std::to_string(position) + ")");
}
