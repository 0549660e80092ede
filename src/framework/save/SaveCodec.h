/*
 * Turns a record and all it holds into one byte stream and back, choosing a codec for each C++
 * type at compile time. `EncodeSave` hands the root's address to the writer. Numbers, strings,
 * enumerations and pairs are written on the spot, while records, vectors and maps leave a
 * reference and a function that writes their content later. `DecodeSave` parses the bytes against
 * the classes found under the root's `Type()`, then `Read` walks the resulting graph and fills a
 * fresh root. Each codec must write and read its members in exactly the order its `Type()` lists
 * them.
 */
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/DateTime.h"
#include "framework/save/NrbfReader.h"
#include "framework/save/NrbfWriter.h"
#include "framework/save/SaveMap.h"
#include "framework/save/SaveRecord.h"

/// Says for one C++ type what it is in the save format (`Type`), and how it is written as and read from the value of a
/// member. Only the source file that instantiates `EncodeSave` and `DecodeSave` needs this header.
template <class T>
struct SaveCodec;

/// For the types that are objects of their own: the member holds a reference, and `WriteObject` follows later.
template <class T>
struct ReferenceCodec {
    // The writer gets only an address and a plain function, so the object must neither move nor
    // change until that function has run. `WriteQueued` restores the type that `const void*` has
    // lost.
    static void Write(NrbfWriter& writer, const T& object) { writer.Reference(&object, WriteQueued); }
    static void WriteQueued(NrbfWriter& writer, int32_t id, const void* object) {
        SaveCodec<T>::WriteObject(writer, id, *static_cast<const T*>(object));
    }
};

template <class T>
requires std::is_arithmetic_v<T>
struct SaveCodec<T> {
    static const NrbfType& Type() {
        // Overload resolution on a zero value of `T` picks the description. The result is a static
        // here and in the other codecs because enclosing types keep pointers to it.
        static const NrbfType type = Describe(T{});
        return type;
    }
    static void Write(NrbfWriter& writer, T number) { writer.Raw(number); }
    static void Read(NrbfGraph& graph, NrbfValue value, T& number) {
        const uint64_t bits = graph.Primitive(value, Type());
        // Copies the first `sizeof number` bytes of the 64 bits, which takes the low-order bytes
        // to come first in memory. Nothing is converted: the float 1.0 is carried as the pattern
        // 0x3F800000.
        std::memcpy(&number, &bits, sizeof number);
    }

private:
    static NrbfType Describe(bool) { return NrbfType::Primitive(NrbfPrimitive::Boolean, "System.Boolean"); }
    static NrbfType Describe(int32_t) { return NrbfType::Primitive(NrbfPrimitive::Int32, "System.Int32"); }
    static NrbfType Describe(int64_t) { return NrbfType::Primitive(NrbfPrimitive::Int64, "System.Int64"); }
    static NrbfType Describe(float) { return NrbfType::Primitive(NrbfPrimitive::Single, "System.Single"); }
    static NrbfType Describe(double) { return NrbfType::Primitive(NrbfPrimitive::Double, "System.Double"); }
};

/// Ticks, with the kind in the top two bits.
template <>
struct SaveCodec<DateTime> {
    static constexpr int kKindShift = 62;
    static constexpr int64_t kLastTick = 3'155'378'975'999'999'999;  // the end of the year 9999

    static const NrbfType& Type() {
        static const NrbfType type = NrbfType::Primitive(NrbfPrimitive::DateTime, "System.DateTime");
        return type;
    }
    static void Write(NrbfWriter& writer, DateTime time) {
        // The shift binds tighter than the `|`, so a kind of 1 sets bit 62 alone. The ticks must
        // leave the top two bits clear, which holds up to `kLastTick`, as it is below 2^62.
        writer.Raw(static_cast<uint64_t>(time.ticks) | static_cast<uint64_t>(time.kind) << kKindShift);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, DateTime& time) {
        const uint64_t bits = graph.Primitive(value, Type());
        // The mask keeps the low 62 bits, so the ticks cannot come out negative and only the upper
        // limit needs a test.
        const auto ticks = static_cast<int64_t>(bits & ((uint64_t{1} << kKindShift) - 1));
        if (ticks > kLastTick) throw SaveFormatError("a date beyond the year 9999");
        // The fourth kind is a local time in the hour that repeats when summer time ends.
        time = {ticks, std::min(static_cast<DateTime::Kind>(bits >> kKindShift), DateTime::Kind::Local)};
    }
};

template <>
struct SaveCodec<std::string> {
    static const NrbfType& Type() {
        static const NrbfType type = NrbfType::String();
        return type;
    }
    static void Write(NrbfWriter& writer, const std::string& text) { writer.String(text); }
    static void Read(NrbfGraph& graph, NrbfValue value, std::string& text) { text = graph.String(value); }
};

template <>
struct SaveCodec<std::optional<std::string>> {
    // Being absent is a property of the value, not of the type, so both kinds of string share one
    // description.
    static const NrbfType& Type() { return SaveCodec<std::string>::Type(); }
    static void Write(NrbfWriter& writer, const std::optional<std::string>& text) {
        // An absent text becomes a null record and an empty one a string of length zero, so the
        // two stay distinct in the file.
        text ? writer.String(*text) : writer.Raw(NrbfRecord::Null);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, std::optional<std::string>& text) {
        // Clears the target first, so that a null in the file does not leave an earlier text
        // standing.
        text.reset();
        if (value.kind != NrbfValue::Kind::Null) text = graph.String(value);
    }
};

template <class T>
requires std::is_enum_v<T>
struct SaveCodec<T> {
    static const NrbfType& Type() {
        // .NET stores an enumeration as a value with the single member `value__`, here always a
        // 32-bit integer.
        static const NrbfType type = NrbfType::Record(SavedEnumName(T{}), "value__", {&SaveCodec<int32_t>::Type()});
        return type;
    }
    static void Write(NrbfWriter& writer, T member) {
        writer.BeginClassInPlace(Type());
        // Writes the bytes of the enumeration itself. They fit the Int32 announced above because
        // `SAVE_ENUM` asserts a size of four bytes.
        writer.Raw(member);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, T& member) {
        member = static_cast<T>(graph.Primitive(graph.Members(value, Type())[0], SaveCodec<int32_t>::Type()));
    }
};

template <class T>
concept SaveRecordType = requires {
    T::kClassName;
};

template <SaveRecordType T>
struct SaveCodec<T> : ReferenceCodec<T> {
    static const NrbfType& Type() {
        // The temporary record serves only to deduce the member types from its tuple; no member is
        // read. `T` must be default-constructible. It must not contain itself, not even through a
        // list or map, because asking for the member types would then enter this initialisation
        // again before it is done.
        static const NrbfType type = std::apply(
            []<class... M>(M&...) {
                return NrbfType::Record(T::kClassName, T::kMemberNames, {&SaveCodec<M>::Type()...});
            },
            T().Members());
        return type;
    }
    static void WriteObject(NrbfWriter& writer, int32_t id, const T& record) {
        writer.BeginClass(id, Type());
        // A fold over the comma operator runs from left to right, so the values follow one another
        // in the order of `kMemberNames`. `Read` relies on the same rule when it advances `next`
        // once for each member.
        std::apply([&]<class... M>(const M&... members) { (SaveCodec<M>::Write(writer, members), ...); },
                   record.Members());
    }
    static void Read(NrbfGraph& graph, NrbfValue value, T& record) {
        auto next = graph.Members(value, Type()).begin();
        std::apply([&]<class... M>(M&... members) { (SaveCodec<M>::Read(graph, *next++, members), ...); },
                   record.Members());
    }
};

// Collections. One that a file gives as null reads as empty.

template <class T>
const NrbfType& SaveArrayType() {
    static const NrbfType type = NrbfType::ArrayOf(SaveCodec<T>::Type());
    return type;
}

template <class T>
void WriteSaveArray(NrbfWriter& writer, int32_t id, const void* vector) {
    // The cast is valid only if the address given to `Reference` was that of a `std::vector<T>`
    // with exactly this `T`; the compiler cannot check it.
    const auto& elements = *static_cast<const std::vector<T>*>(vector);
    writer.BeginArray(id, SaveCodec<T>::Type(), elements.size());
    for (const T& element : elements) SaveCodec<T>::Write(writer, element);
}

template <class T>
void ReadSaveArray(NrbfGraph& graph, std::span<const NrbfValue> values, std::vector<T>& elements) {
    // Sets the final length first, so an element left from before is overwritten in place and
    // surplus ones are dropped.
    elements.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) SaveCodec<T>::Read(graph, values[i], elements[i]);
}

/// Numbers are stored as a plain array.
template <class T>
requires std::is_arithmetic_v<T>
struct SaveCodec<std::vector<T>> {
    static const NrbfType& Type() { return SaveArrayType<T>(); }
    static void Write(NrbfWriter& writer, const std::vector<T>& numbers) {
        writer.Reference(&numbers, WriteSaveArray<T>);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, std::vector<T>& numbers) {
        if (value.kind == NrbfValue::Kind::Null) return numbers.clear();
        ReadSaveArray(graph, graph.Elements(value, SaveCodec<T>::Type()), numbers);
    }
};

/// Records are stored as a list, whose array may be longer than the list when others wrote it.
template <SaveRecordType T>
struct SaveCodec<std::vector<T>> : ReferenceCodec<std::vector<T>> {
    static const NrbfType& Type() {
        static const NrbfType type = NrbfType::Collection("List", {&SaveCodec<T>::Type()},
                                                          {{"_items", &SaveArrayType<T>()},
                                                           {"_size", &SaveCodec<int32_t>::Type()},
                                                           {"_version", &SaveCodec<int32_t>::Type()}});
        return type;
    }
    static void WriteObject(NrbfWriter& writer, int32_t id, const std::vector<T>& records) {
        writer.BeginClass(id, Type());
        // The list and its array are both queued with the address of `records` and differ only in
        // the function. An address alone therefore does not identify an object in the stream.
        writer.Reference(&records, WriteSaveArray<T>);
        writer.Raw(static_cast<int32_t>(records.size()));
        writer.Raw(int32_t{0});
    }
    static void Read(NrbfGraph& graph, NrbfValue value, std::vector<T>& records) {
        if (value.kind == NrbfValue::Kind::Null) return records.clear();
        const auto members = graph.Members(value, Type());
        const auto items = graph.Elements(members[0], SaveCodec<T>::Type());
        const uint64_t size = graph.Primitive(members[1], SaveCodec<int32_t>::Type());
        // With four items and a size of 3, the last item is spare and is not read; a size of 5 is
        // refused. A negative size is huge as an unsigned number and fails the same test. The
        // check has to come before `first`, which requires a count within the span.
        if (size > items.size()) throw SaveFormatError("a list is longer than its items");
        ReadSaveArray(graph, items.first(size), records);
    }
};

template <class Key, class Value>
struct SaveCodec<std::pair<Key, Value>> {
    static const NrbfType& Type() {
        const NrbfType *key = &SaveCodec<Key>::Type(), *value = &SaveCodec<Value>::Type();
        static const NrbfType type =
            NrbfType::Collection("KeyValuePair", {key, value}, {{"key", key}, {"value", value}});
        return type;
    }
    static void Write(NrbfWriter& writer, const std::pair<Key, Value>& pair) {
        // A pair is part of the array that holds it, so it is written in place and gets no id or
        // later turn of its own.
        writer.BeginClassInPlace(Type());
        SaveCodec<Key>::Write(writer, pair.first);
        SaveCodec<Value>::Write(writer, pair.second);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, std::pair<Key, Value>& pair) {
        const auto members = graph.Members(value, Type());
        SaveCodec<Key>::Read(graph, members[0], pair.first);
        SaveCodec<Value>::Read(graph, members[1], pair.second);
    }
};

/// A map names the class that compares its keys. That means nothing to the game, but other readers insist on it.
template <class Key>
const NrbfType& SaveComparerType() {
    const NrbfType* key = &SaveCodec<Key>::Type();
    static const NrbfType forObjects = NrbfType::Collection("ObjectEqualityComparer", {key});
    static const NrbfType forStrings = NrbfType::Collection("InternalStringComparer", {});
    static const NrbfType forAnyKey = NrbfType::Collection("GenericEqualityComparer", {key});
    static const NrbfType type = [&] {
        // `usual` is a copy, so giving it alternatives leaves `forAnyKey` as it was. An
        // enumeration key gets its own comparer name, and other keys, strings included, get the
        // generic one. The alternatives are pointers, hence the statics above.
        NrbfType usual = std::is_enum_v<Key> ? NrbfType::Collection("EnumEqualityComparer", {key}) : forAnyKey;
        usual.alternatives = {&forObjects, &forStrings, &forAnyKey};
        return usual;
    }();
    return type;
}

template <class Key, class Value>
struct SaveCodec<SaveMap<Key, Value>> : ReferenceCodec<SaveMap<Key, Value>> {
    using Pair = std::pair<Key, Value>;

    static const NrbfType& Type() {
        // The pairs must stay the last member, since `TypeWithoutPairs` drops whatever comes last,
        // and `Read` finds the hash size and the pairs at positions 2 and 3.
        static const NrbfType type =
            NrbfType::Collection("Dictionary", {&SaveCodec<Key>::Type(), &SaveCodec<Value>::Type()},
                                 {{"Version", &SaveCodec<int32_t>::Type()},
                                  {"Comparer", &SaveComparerType<Key>()},
                                  {"HashSize", &SaveCodec<int32_t>::Type()},
                                  {.name = "KeyValuePairs", .type = &SaveArrayType<Pair>(), .optional = true}});
        return type;
    }
    static void WriteObject(NrbfWriter& writer, int32_t id, const SaveMap<Key, Value>& map) {
        writer.BeginClass(id, map.empty() ? TypeWithoutPairs() : Type());
        writer.Raw(static_cast<int32_t>(map.size()));  // a count of changes
        // The comparer has no members, so its type is all that is needed to refer to it.
        writer.SharedReference(SaveComparerType<Key>());
        writer.Raw(NrbfWriter::HashSize(map.size()));
        // Queues the map's own vector of pairs, which is in insertion order. `WriteSaveArray`
        // casts the address back to `std::vector<Pair>`, so `SaveMap` must keep exactly that
        // container type.
        if (!map.empty()) writer.Reference(&map.values_container(), WriteSaveArray<Pair>);
    }
    static void Read(NrbfGraph& graph, NrbfValue value, SaveMap<Key, Value>& map) {
        map.clear();
        if (value.kind == NrbfValue::Kind::Null) return;
        const auto members = graph.Members(value, Type());
        const bool neverFilled = graph.Primitive(members[2], SaveCodec<int32_t>::Type()) == 0;
        // Missing pairs mean an empty map only together with a hash size of 0. In any other case
        // the value goes on to `Elements`. Position 3 must exist even for a record that was
        // written without pairs.
        if (neverFilled && members[3].kind == NrbfValue::Kind::Null) return;
        const auto pairs = graph.Elements(members[3], SaveCodec<Pair>::Type());
        map.reserve(pairs.size());
        for (const NrbfValue stored : pairs) {
            Pair pair;
            SaveCodec<Pair>::Read(graph, stored, pair);
            // `insert` keeps the first entry and reports false for a repeated key, so the keys 1,
            // 2, 1 fail at the third pair instead of losing a value silently.
            if (!map.insert(std::move(pair)).second) throw SaveFormatError("a map holds a key twice");
        }
    }

private:
    /// An empty map has one member less, and so needs a class record of its own.
    static const NrbfType& TypeWithoutPairs() {
        static const NrbfType type = [] {
            // Starts from a copy of the full type, so the class name and the three remaining
            // members cannot drift apart from it.
            NrbfType shorter = Type();
            shorter.members.pop_back();
            return shorter;
        }();
        return type;
    }
};

template <class Root>
std::string EncodeSave(const Root& root) {
    // `WriteQueued` comes from `ReferenceCodec`, so a root has to be a record, a list of records
    // or a map. The root is borrowed for this call only.
    return NrbfWriter::Write(&root, SaveCodec<Root>::WriteQueued);
}

template <class Root>
Root DecodeSave(std::string_view bytes) {
    // The classes depend on `Root` alone, so they are collected once and used for every later
    // call.
    static const std::vector<const NrbfType*> classes = NrbfReader::ClassesUnder(SaveCodec<Root>::Type());
    NrbfGraph graph = NrbfReader::Read(bytes, classes);
    // The root is local until it is complete: if reading throws, the caller receives no
    // half-filled record.
    Root root;
    SaveCodec<Root>::Read(graph, graph.Root(), root);
    return root;
}
