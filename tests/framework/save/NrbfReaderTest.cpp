// Streams put together by hand: the legal forms that our own writer never uses, and hostile ones.

#include "framework/save/SaveCodec.h"
#include "support/Testing.h"

namespace {

// Both members must be named in the stream, in either order, though the name's value may be null.
struct Gem {
    int carat = 0;
    std::optional<std::string> name;
    SAVE_RECORD(Gem, carat, name);
};

// The root that the streams are decoded as. A null for a collection reads as an empty one.
struct Chest {
    std::vector<Gem> gems;
    std::vector<int> coins;
    SaveMap<int, int> keys;
    SAVE_RECORD(Chest, gems, coins, keys);
};

using Bytes = std::string;
using enum NrbfRecord;

// Keeps only the low byte of a number, which Text relies on for its length.
Bytes Tag(auto tag) {
    return {static_cast<char>(tag)};
}
// Copies the number as it lies in memory, which fits the format's little-endian order only on a
// little-endian machine. The explicit size keeps zero bytes.
Bytes Int(int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}
// The length goes in groups of seven bits, lowest first, and a set high bit says that another byte
// follows. 9000 becomes 0xA8 0x46, since 9000 is 70 * 128 + 40. Two bytes are the most written
// here, so a text must stay below 16384 bytes.
Bytes Text(const std::string& text) {
    const size_t size = text.size();
    return (size < 0x80 ? Tag(size) : Tag(size | 0x80) + Tag(size >> 7)) + text;
}
Bytes To(int id) {
    return Tag(Reference) + Int(id);
}
Bytes Names(const std::vector<std::string>& names) {
    Bytes bytes = Int(static_cast<int>(names.size()));
    for (const auto& name : names) bytes += Text(name);
    return bytes;
}

const Bytes kNull = Tag(Null);
const Bytes kInt32 = Tag(NrbfPrimitive::Int32);
const Bytes kLibrary = Tag(Library) + Int(2) + Text("Any");

/// Class records without their members' types; the values follow.
Bytes Own(int id, const std::string& name, const std::vector<std::string>& members) {
    // The closing 2 is the id of the library that kLibrary declares.
    return Tag(ClassWithMembers) + Int(id) + Text(name) + Names(members) + Int(2);
}
// Unlike Own, this record ends without a library id.
Bytes System(int id, const std::string& name, const std::vector<std::string>& members) {
    return Tag(SystemClassWithMembers) + Int(id) + Text("System.Collections.Generic." + name) + Names(members);
}
// Only the head of the array. The caller appends elements for the whole length, where one run of
// nulls can stand for many.
Bytes Objects(int id, int length) {
    return Tag(ArraySingleObject) + Int(id) + Int(length);
}
// The first number names object 1 as the root, so the records need an object with that id, at
// whatever place. The library comes before them because Own refers to it.
Bytes Stream(const Bytes& records) {
    return Tag(Header) + Int(1) + Int(-1) + Int(1) + Int(0) + kLibrary + records + Tag(MessageEnd);
}
// The values must come in the order of the names: gems, coins, keys.
Bytes ChestOf(const Bytes& values) {
    return Own(1, "Chest", {"gems", "coins", "keys"}) + values;
}
// The list has id 3 and its items usually id 4, so other objects in the same stream need different
// ids. The 9 is a version that doesn't affect the result.
Bytes ListOf(const Bytes& items, int size) {
    return System(3, "List`1[[Gem, Other]]", {"_items", "_size", "_version"}) + items + Int(size) + Int(9);
}
Bytes WithItems(const Bytes& items, int size) {
    return Stream(ChestOf(ListOf(items, size) + kNull + kNull));
}
Bytes WithGem(const Bytes& gem) {
    return WithItems(Objects(4, 1) + gem, 1);
}
Bytes WithCoins(const Bytes& coins) {
    return Stream(ChestOf(kNull + coins + kNull));
}
// Takes two ids, its own and the next one for the name, so Ruby(5) and Ruby(7) can share a stream
// but Ruby(5) and Ruby(6) can't.
Bytes Ruby(int id) {
    return Own(id, "Gem", {"carat", "name"}) + Int(7) + Tag(String) + Int(id + 1) + Text("ruby");
}
/// A map of 1 to 10 and `secondKey` to 20.
Bytes WithKeys(const Bytes& comparer, int secondKey) {
    const std::string arguments = "`2[[System.Int32, a],[System.Int32, b]]";
    // The chest refers to object 3 before the record of that map appears. The first pair describes
    // its class under id -5; the second, with id -6, points back to that description and gives
    // only its values.
    return Stream(ChestOf(kNull + kNull + To(3)) +
                  System(3, "Dictionary" + arguments, {"Version", "Comparer", "HashSize", "KeyValuePairs"}) + Int(0) +
                  comparer + Int(3) + Objects(4, 2) + System(-5, "KeyValuePair" + arguments, {"key", "value"}) +
                  Int(1) + Int(10) + Tag(ClassWithId) + Int(-6) + Int(-5) + Int(secondKey) + Int(20));
}
Bytes Repeat(const Bytes& bytes, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) all += bytes;
    return all;
}

TEST(NrbfReader, ReadsTheRarerLegalForms) {
    const Gem ruby{7, "ruby"};
    const Bytes boxedInt = Tag(PrimitiveTyped) + kInt32;
    // The least obvious cases: the list with huge room declares INT32_MAX elements but holds one
    // gem and a single run of INT32_MAX - 1 nulls, so reserving memory by the declared length
    // would fail. In the array with a lower bound, the numbers after the shape are rank 1, length
    // 1 and bound 0, and then follow the element type and the value 5.
    const struct {
        const char* form;
        Bytes stream;
        Chest expected;
    } cases[] = {
        {"everything in place and untyped", WithGem(Ruby(5)), {.gems = {ruby}}},
        {"null collections, as a run", Stream(ChestOf(Tag(NullMultiple256) + Tag(3))), {}},
        {"an empty run of nulls", WithGem(Tag(NullMultiple256) + Tag(0) + Ruby(5)), {.gems = {ruby}}},
        {"the root last, and an object used twice",
         Stream(Ruby(500) + Objects(4, 2) + To(500) + To(500) + ChestOf(ListOf(To(4), 2) + kNull + kNull)),
         {.gems = {ruby, ruby}}},
        {"a library named in the middle", WithGem(Tag(Library) + Int(9) + Text("More") + Ruby(5)), {.gems = {ruby}}},
        {"members in another order", WithGem(Own(5, "Gem", {"name", "carat"}) + kNull + Int(3)), {.gems = {{3}}}},
        {"a list with room for two billion",
         WithItems(Objects(4, INT32_MAX) + Ruby(5) + Tag(NullMultiple) + Int(INT32_MAX - 1), 1),
         {.gems = {ruby}}},
        {"stale items past the size", WithItems(Objects(4, 2) + Ruby(5) + Ruby(7), 1), {.gems = {ruby}}},
        {"boxed numbers", WithCoins(Objects(4, 2) + boxedInt + Int(5) + boxedInt + Int(-6)), {.coins = {5, -6}}},
        {"numbers in a general array with a lower bound",
         WithCoins(Tag(BinaryArray) + Int(4) + Tag(NrbfArrayShape::SingleOffset) + Int(1) + Int(1) + Int(0) +
                   Tag(NrbfBinaryType::Primitive) + kInt32 + Int(5)),
         {.coins = {5}}},
        {"an older comparer",
         WithKeys(System(9, "ObjectEqualityComparer`1[[System.Int32, c]]", {}), 0),
         {.keys = {{1, 10}, {0, 20}}}},
    };
    for (const auto& [form, stream, expected] : cases) {
        SCOPED_TRACE(form);
        // Catching the exception here reports it under the name of its form and lets the remaining
        // cases run.
        EXPECT_NO_THROW(EXPECT_TRUE(DecodeSave<Chest>(stream) == expected));
    }
}

TEST(NrbfReader, RefusesForeignAndHostileStreamsAndSaysWhy) {
    // Stops before the value of the name, so that each case can supply a bad one.
    const Bytes gem = Own(5, "Gem", {"carat", "name"}) + Int(7);
    // Each case must fail for the reason beside it. Ruby(5) alone has no object with the root's id
    // 1, and the Launcher is refused although nothing refers to it. The five length bytes ending
    // in 0x07 claim 2147483647 bytes of text. In the last case, one gem with a name of 9000
    // letters is referred to 4999 more times, so about 34 kilobytes would grow to 45 million
    // letters.
    const std::pair<Bytes, const char*> cases[] = {
        {"", "empty"},
        {"gold=100", "not a save file"},
        {Stream(Ruby(1)), "expected Chest"},
        {Stream(Ruby(5)), "expected Chest"},
        {Stream(ChestOf(Repeat(kNull, 3)) + Own(5, "Launcher\n", {})), "cannot hold the class Launcher?"},
        {WithGem(Own(5, "Gem", {"carat"}) + Int(7)), "lacks the member name"},
        {WithGem(Own(5, "Gem", {"carat", "name", "price"})), "unexpected member price"},
        {WithGem(Own(5, "Gem", {"carat", "carat"})), "unexpected member carat"},
        {WithGem(Tag(ClassWithMembersAndTypes) + Int(5) + Text("Gem") + Names({"carat", "name"}) + Tag(0) + Tag(1) +
                 Tag(NrbfPrimitive::Int64) + Int(2) + Int(7) + Int(0) + kNull),
         "expected System.Int32"},
        {WithGem(Tag(ClassWithMembers) + Int(5) + Text("Gem") + Names({"carat", "name"}) + Int(8)), "library"},
        {WithGem(Tag(ClassWithId) + Int(5) + Int(77)), "never described"},
        {WithGem(kNull), "expected Gem"},
        {WithGem(To(1)), "expected Gem"},
        {WithGem(To(77)), "leads nowhere"},
        {WithGem(Ruby(3)), "same id"},
        {WithGem(gem + Tag(String) + Int(6) + "\xFF\xFF\xFF\xFF\x07"), "ends too early"},
        {WithGem(gem + Tag(String) + Int(6) + Repeat("\x80", 12)), "does not end"},
        {WithGem(gem + Tag(NullMultiple) + Int(INT32_MAX)), "more nulls than members"},
        {WithGem(Tag(NullMultiple256) + Tag(2)), "more nulls than elements"},
        {WithItems(Objects(4, 1) + Ruby(5), 2), "longer than its items"},
        {WithItems(Objects(4, 1) + Ruby(5), -1), "longer than its items"},
        {WithItems(Objects(4, INT32_MAX) + Tag(NullMultiple) + Int(INT32_MAX), INT32_MAX), "longer than its items"},
        {WithCoins(Tag(ArraySinglePrimitive) + Int(4) + Int(INT32_MAX) + kInt32), "ends too early"},
        {WithCoins(Objects(4, -1)), "negative"},
        {WithCoins(Repeat(Objects(4, 1), 100'000)), "nested too deeply"},
        {WithKeys(kNull, 1), "key twice"},
        {WithItems(Objects(4, 5000) + gem + Tag(String) + Int(6) + Text(Repeat("x", 9000)) + Repeat(To(5), 4999), 5000),
         "unfolds"},
    };
    for (const auto& refused : cases) EXPECT_FAILS_WITH(DecodeSave<Chest>(refused.first), refused.second);
}

}  // namespace
