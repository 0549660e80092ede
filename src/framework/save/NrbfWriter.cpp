/*
 * Writes objects in the order in which they are first referred to. Write starts a queue with the
 * root; each object's callback writes its record and, through Reference, appends further objects,
 * until the queue runs out. Ids come from one counter, so the order of calls decides the bytes. A
 * callback must write exactly the members or elements that it announced, as nothing here counts
 * them.
 */
#include "framework/save/NrbfWriter.h"

#include <algorithm>

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr size_t kUsualBytes = 16 * 1024;

bool IsPrime(size_t number) {
    for (size_t divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

}  // namespace

std::string NrbfWriter::Write(const void* root, WriteObject write) {
    NrbfWriter writer;
    writer.bytes.resize(kUsualBytes);
    writer.Raw(NrbfRecord::Header);
    for (const int32_t field : {kRootId, /*no headers*/ -1, /*version*/ 1, 0}) writer.Raw(field);
    writer.Raw(NrbfRecord::Library);
    writer.Raw(kLibraryId);
    writer.Text(NrbfType::kLibrary);

    writer.nextId = kLibraryId + 1;
    writer.queue.push_back({kRootId, root, write});
    // Goes by index because the callbacks lengthen the queue, which can move it.
    for (size_t i = 0; i < writer.queue.size(); ++i) {
        const Pending next = writer.queue[i];  // A copy: writing it lengthens the queue.
        next.write(writer, next.id, next.object);
    }
    writer.Raw(NrbfRecord::MessageEnd);
    // The buffer grows ahead of need, so the unused end is cut off.
    writer.bytes.resize(writer.size);
    return std::move(writer.bytes);
}

// Doubles and then moves up to the next prime until the entries fit: for 10 it goes 3, 7, 17.
int32_t NrbfWriter::HashSize(size_t count) {
    if (count == 0) return 0;
    size_t size = 3;
    while (size < count) {
        size *= 2;
        while (!IsPrime(size)) ++size;
    }
    return static_cast<int32_t>(size);
}

// The first object of a type carries the full description; later ones only name that object's id.
void NrbfWriter::BeginClass(int32_t id, const NrbfType& type) {
    const auto earlier = std::ranges::find(described.rbegin(), described.rend(), &type, &Written::type);
    if (earlier == described.rend()) return DescribeClass(id, type);
    Raw(NrbfRecord::ClassWithId);
    Raw(id);
    Raw(earlier->id);
}

void NrbfWriter::BeginClassInPlace(const NrbfType& type) {
    // Draws on the same counter but writes the id negated: at 7 it writes -7 and leaves 8.
    BeginClass(-nextId++, type);
}

void NrbfWriter::BeginArray(int32_t id, const NrbfType& element, size_t length) {
    // Class elements need the record that can name their class; the shorter one has room only for
    // a primitive's tag.
    if (element.IsClass()) {
        Raw(NrbfRecord::BinaryArray);
        Raw(id);
        Raw(NrbfArrayShape::Single);
        Raw(int32_t{1});  // rank
        Raw(static_cast<int32_t>(length));
        Raw(element.binaryType);
    } else {
        Raw(NrbfRecord::ArraySinglePrimitive);
        Raw(id);
        Raw(static_cast<int32_t>(length));
    }
    DescribeType(element);
}

void NrbfWriter::Reference(const void* object, WriteObject write) {
    // Queued under the same id that the reference then uses, before the counter moves on.
    queue.push_back({nextId, object, write});
    ReferenceTo(nextId++);
}

void NrbfWriter::SharedReference(const NrbfType& type) {
    const auto earlier = std::ranges::find(shared, &type, &Written::type);
    if (earlier == shared.end()) {
        shared.push_back({&type, nextId});
        // The type itself serves as the object, as a class without members has nothing else to
        // write.
        return Reference(&type, [](NrbfWriter& writer, int32_t id, const void* object) {
            writer.BeginClass(id, *static_cast<const NrbfType*>(object));
        });
    }
    // Other writers skip an id here. Doing the same lets their files be compared with ours byte for byte.
    if (earlier->id != lastReferenced) ++nextId;
    ReferenceTo(earlier->id);
}

void NrbfWriter::ReferenceTo(int32_t id) {
    Raw(NrbfRecord::Reference);
    Raw(id);
    lastReferenced = id;
}

void NrbfWriter::String(std::string_view text) {
    Raw(NrbfRecord::String);
    Raw(nextId++);
    Text(text);
}

void NrbfWriter::Text(std::string_view text) {
    size_t length = text.size();
    // The cast keeps the low 7 bits and the mark that more follow: 150 becomes 0x96 0x01.
    for (; length >= 0x80; length >>= 7) Raw(static_cast<uint8_t>(length | 0x80));
    Raw(static_cast<uint8_t>(length));
    text.copy(Extend(text.size()), text.size());
}

void NrbfWriter::DescribeClass(int32_t id, const NrbfType& type) {
    described.push_back({&type, id});
    const bool own = type.binaryType == NrbfBinaryType::Class;
    Raw(own ? NrbfRecord::ClassWithMembersAndTypes : NrbfRecord::SystemClassWithMembersAndTypes);
    Raw(id);
    Text(type.name);
    Raw(static_cast<int32_t>(type.members.size()));
    // The format wants all names, then all tags, then the details that some tags need, so the
    // loops cannot be merged.
    for (const auto& member : type.members) Text(member.name);
    for (const auto& member : type.members) Raw(member.type->binaryType);
    for (const auto& member : type.members) DescribeType(*member.type);
    if (own) Raw(kLibraryId);
}

void NrbfWriter::DescribeType(const NrbfType& type) {
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive: return Raw(type.primitive);
        case NrbfBinaryType::PrimitiveArray: return Raw(type.element->primitive);
        case NrbfBinaryType::SystemClass: return Text(type.name);
        case NrbfBinaryType::Class: Text(type.name); return Raw(kLibraryId);
        // Strings and plain objects are fully described by their tag.
        default: return;
    }
}
