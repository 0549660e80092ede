// The files under tests/data/saves were written by an independent implementation of the format, which also listed
// each one's content beside it.

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/services/AtomicFile.h"
#include "museum/save/BuildingsStoreData.h"
#include "museum/save/FigureStoreData.h"
#include "museum/save/KnapsackData.h"
#include "museum/save/PlayerStoreData.h"
#include "support/Testing.h"

namespace {

// Reads the sample of one save file. With the suffix ".txt" it reads the listing of the content
// instead.
template <class Root>
std::string Sample(std::string_view game, std::string_view suffix = "") {
    return ReadWholeFile(TestData(fmt::format("saves/{}/{}{}", game, Root::kFileName, suffix))).value();
}

template <class T>
std::string Show(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Show(static_cast<int>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        // This many digits tell any two different values of the type apart, so a listing cannot
        // hide a rounding error.
        return fmt::format("{:.{}g}", value, std::numeric_limits<T>::max_digits10);
    } else if constexpr (std::is_integral_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return fmt::format("{} {}", value.ticks, std::array{"plain", "utc", "local"}.at(static_cast<int>(value.kind)));
    } else {
        // Going through an optional lets plain and nullable texts share this branch. Quotes keep
        // the text "null" apart from a missing one.
        return std::optional<std::string>(value) ? '"' + *std::optional<std::string>(value) + '"' : "null";
    }
}

/// Lists a value in the form of the samples' listings.
template <class T>
std::string List(const std::string& path, const T& value) {
    std::string lines = (path.empty() ? "root" : path) + " = ";
    // The order of the branches matters. A map has a size() as well, so it must be recognised
    // before the lists. A member A holding the numbers 5 and 6 gives "A = array(2)", "A[0] = 5"
    // and "A[1] = 6", each on its own line.
    if constexpr (requires { T::kClassName; }) {
        lines += fmt::format("{}\n", T::kClassName);
        const auto names = Split(T::kMemberNames, ',');
        auto name = names.begin();
        const auto next = [&] { return fmt::format("{}{}{}", path, path.empty() ? "" : ".", Trim(*name++)); };
        // The fold goes from left to right and takes one name for each member, so kMemberNames
        // must have as many names as Members() has entries, in the same order.
        std::apply([&](const auto&... members) { ((lines += List(next(), members)), ...); }, value.Members());
    } else if constexpr (requires { typename T::mapped_type; }) {
        lines += fmt::format("map({})\n", value.size());
        for (const auto& [key, entry] : value) lines += List(fmt::format("{}[{}]", path, Show(key)), entry);
    } else if constexpr (requires { value.size(); }) {
        lines += fmt::format("{}({})\n", std::is_arithmetic_v<typename T::value_type> ? "array" : "list", value.size());
        for (size_t i = 0; i < value.size(); ++i) lines += List(fmt::format("{}[{}]", path, i), value[i]);
    } else {
        lines += Show(value) + "\n";
    }
    return lines;
}

template <class Root>
class SaveFiles : public testing::Test {};
using Roots = testing::Types<PlayerStoreData, FigureStoreData, BuildingsStoreData, KnapsackData>;
TYPED_TEST_SUITE(SaveFiles, Roots);

TYPED_TEST(SaveFiles, SamplesReadAsListedAndSurviveBeingWrittenAgain) {
    for (const char* game : {"new_game", "played"}) {
        const auto root = DecodeSave<TypeParam>(Sample<TypeParam>(game));
        EXPECT_EQ(List("", root), Sample<TypeParam>(game, ".txt"));
        // Compared as a listing and not as bytes, since an equal record may be written with
        // different spare room.
        EXPECT_EQ(List("", DecodeSave<TypeParam>(EncodeSave(root))), Sample<TypeParam>(game, ".txt"));
    }
}

TYPED_TEST(SaveFiles, EveryCutIsRefusedAndBytesAfterTheEndAreIgnored) {
    const std::string bytes = Sample<TypeParam>("played");
    // Starts with no bytes at all and ends one short of the whole file, so even a missing last
    // byte must be noticed.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_THROW(DecodeSave<TypeParam>(bytes.substr(0, length)), SaveFormatError) << length;
    }
    EXPECT_TRUE(DecodeSave<TypeParam>(bytes + bytes) == DecodeSave<TypeParam>(bytes));
}

TYPED_TEST(SaveFiles, AreWrittenWithTheSameBytesAsByTheIndependentWriter) {
    const std::string theirs = Sample<TypeParam>("new_game"), ours = EncodeSave(DecodeSave<TypeParam>(theirs));
    // Its player file leaves spare room in the lists and ours does not, so that one is compared up to the length of
    // the first list's array. All the maps come before it.
    const size_t firstArray = theirs.find("\x04\x09SceneData");
    // The array's length is the four bytes before the match, hence the subtraction. In a file
    // without this text the length stays npos, and substr() then takes the whole of it.
    const size_t length = firstArray == theirs.npos ? theirs.npos : firstArray - sizeof(int32_t);
    EXPECT_EQ(ours.substr(0, length), theirs.substr(0, length));
}

TEST(SaveWriting, KeepsLongListsLongTextsAndTheDifferenceBetweenNullAndEmpty) {
    // 600 entries and 20,000 characters need lengths of more than one byte. The entries that are
    // not touched keep their default name, beside one that is empty.
    KnapsackData backpack{.PropDataList = std::vector<PropData>(600)};
    backpack.PropDataList[0].ItemName = "";
    backpack.PropDataList[1].ItemName = std::string(20'000, 'x');
    EXPECT_TRUE(DecodeSave<KnapsackData>(EncodeSave(backpack)) == backpack);
}

TEST(SaveReading, RefusesAnotherFilesRootAndAnImpossibleDate) {
    // The message must name the root that was found, not the one that was asked for.
    EXPECT_FAILS_WITH(DecodeSave<PlayerStoreData>(Sample<KnapsackData>("played")), "KnapsackData");
    // This is the largest number that 62 bits hold. In ticks of 100 nanoseconds it is more than
    // 14,000 years, past the last date of the year 9999. It can be written, so the refusal has to
    // come from reading.
    EXPECT_FAILS_WITH(DecodeSave<PlayerStoreData>(EncodeSave(PlayerStoreData{.offlineTime = {(1LL << 62) - 1}})),
                      "date");
}

}  // namespace
