// Layouts and rigs are read on first use, so a slip in a rare one would otherwise show only when a player gets there.

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/layout/LayoutReader.h"
#include "engine/scene/layout/Layouts.h"
#include "support/GameTest.h"

namespace {

using namespace testing;

/// The files under a folder of the assets, by their paths within it and without their endings.
std::vector<std::string> Shipped(const char* folder) {
    const std::filesystem::path root = FolderAssets::BesideExecutable() / folder;
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        if (file.is_regular_file()) names.push_back(file.path().lexically_relative(root).replace_extension());
    }
    EXPECT_THAT(names, Not(IsEmpty())) << folder;
    return names;
}

/// Styles and pieces are checked as part of the layouts that use them.
std::vector<std::string> WholeLayouts() {
    std::vector<std::string> paths = Shipped("layouts");
    std::erase_if(paths, [](const std::string& path) { return path == "Styles" || path.starts_with("Pieces/"); });
    return paths;
}

bool HasChinese(std::string_view text) {
    // In UTF-8 these bytes start the ideographs.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

bool HasWords(std::string_view text) {
    return HasChinese(text) || std::ranges::count_if(text, [](unsigned char byte) { return std::isalpha(byte); }) > 1;
}

void ExpectKeysAmong(const WrittenElement& element, const std::set<std::string_view>& keys) {
    for (const WrittenElement::Attribute& attribute : element.attributes) {
        const std::string_view name = Split(attribute.name, '.').back();
        if (name == "text" && HasWords(attribute.value)) {
            // That button repeats a caption which is fixed in code.
            EXPECT_THAT(attribute.where, HasSubstr("Exhibits/CardButton"))
                << attribute.value << " belongs in the string table";
        }
        if (name != "key") continue;
        EXPECT_TRUE(keys.contains(attribute.value)) << attribute.where << ": no string " << attribute.value;
    }
    for (const WrittenElement& child : element.children) ExpectKeysAmong(child, keys);
}

using ShippedLayouts = GameTest;

TEST_F(ShippedLayouts, EveryLayoutAndRigCanBeBuilt) {
    SceneObject& bench = SceneObject::Create("Bench");
    bench.Hide();
    for (const std::string& path : WholeLayouts()) {
        EXPECT_TRUE(Attempt([&] { Layouts::Instance().Load(path).Create(&bench).DestroyNow(); })) << path;
    }
    auto& rig = bench.Add<Rig>();
    for (const std::string& name : Shipped("rigs")) EXPECT_TRUE(Attempt([&] { rig.Load(name); })) << name;
}

TEST(ShippedStrings, EachKeyStandsOnceInThreeLanguagesAndLayoutsNameNoOther) {
    const TestAssets assets;
    const std::string table = assets.Read("strings/strings.tsv");
    std::set<std::string_view> keys;
    for (const std::string_view line : Split(table, '\n')) {
        if (line.empty() || line.starts_with('#')) continue;
        SCOPED_TRACE(std::string(line));
        const std::vector<std::string_view> cells = Split(line, '\t');
        ASSERT_THAT(cells, AllOf(SizeIs(4), Each(Not(IsEmpty()))));
        EXPECT_TRUE(keys.insert(cells[0]).second) << "a second row of this key";
        EXPECT_FALSE(HasChinese(cells[3])) << "the English is not translated";
        const auto takesValue = [](std::string_view text) { return text.find("{0}") != text.npos; };
        EXPECT_THAT(std::ranges::count_if(cells, takesValue), AnyOf(0, 3)) << "one language drops the value";
    }
    LayoutReader reader(assets);
    for (const std::string& path : WholeLayouts()) {
        // That scene has to do without the table.
        if (path != "Scenes/StartFailed") ExpectKeysAmong(reader.Read(path).value(), keys);
    }
}

}  // namespace
