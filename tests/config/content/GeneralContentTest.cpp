/*
 * Holds the remaining shipped tables and the string file to the form, order and amounts that the
 * game relies on. The first test reads the files as raw text, because the loaded rows no longer
 * show a shifted cell or a number that did not parse. The others walk the loaded rows, often with
 * a check that carries values from one row to the next, so the order of the rows matters to them.
 */
#include <map>

#include "config/CSVConverter.h"
#include "config/content/Content.h"
#include "engine/core/Strings.h"

namespace {

using namespace testing;

// A type other than the four named here, such as text, is not checked and counts as fitting.
bool IsOfType(const std::string& cell, const std::string& type) {
    if (type == "int") return ParseNumber<int>(cell).has_value();
    if (type == "long") return ParseNumber<long>(cell).has_value();
    if (type == "float" || type == "double") return ParseNumber<double>(cell).has_value();
    return true;
}

/// How many continuation bytes follow a lead byte of UTF-8, or -1 when the byte can lead nothing.
int ContinuationsAfter(unsigned char lead) {
    if (lead < 0x80) return 0;
    // 0x80 to 0xBF are continuation bytes themselves, and 0xC0 and 0xC1 could only start overlong
    // forms of ASCII characters.
    if (lead < 0xC2) return -1;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    // 0xF4 is the highest lead byte because Unicode ends at U+10FFFF.
    return lead < 0xF5 ? 3 : -1;
}

// Checks lead bytes and the number of bytes after them, not the value of the decoded character.
// For 鼎, the bytes E9 BC 8E, the lead asks for two more; the inner loop moves i onto the last of
// them and the outer step goes on to the next character.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int following = ContinuationsAfter(static_cast<unsigned char>(text[i]));
        // The negative case must be ruled out first, since adding -1 to the unsigned index would
        // not make sense as a length. A character cut off at the end fails here: E9 BC has size 2,
        // and 0 + 2 reaches it.
        if (following < 0 || i + following >= text.size()) return false;
        for (int k = 0; k < following; ++k) {
            if ((static_cast<unsigned char>(text[++i]) & 0xC0) != 0x80) return false;
        }
    }
    return true;
}

// The reader lets these slips pass: a stray comma shifts the cells, a bad number is 0, a repeated key is never found.
TEST_F(Content, CellsMatchTheirHeadersAndKeysAreUnique) {
    // Goes by the files in the folder and not by the registered tables, so a file that no table
    // reads is checked as well.
    for (const auto& file : std::filesystem::directory_iterator(FolderAssets::BesideExecutable() / "Config")) {
        const std::string name = file.path().filename();
        const std::string text = TestAssets().Read("Config/" + name);
        EXPECT_TRUE(IsUtf8(text)) << name;
        const auto types = CSVConverter::SerializeCSVType(text);
        const auto columns = CSVConverter::SerializeCSVParameter(text);
        // An ASSERT in the test body ends the whole test, later files included. It is needed
        // because the loop below uses one index for cells, types and columns.
        ASSERT_EQ(columns.size(), types.size()) << name;
        EXPECT_EQ(CSVConverter::SerializeCSVNote(text).size(), types.size()) << name;
        // Rows of these two tables may share their first cell, as an explorer does for each of its
        // stars, so the rule of unique keys is waived for them.
        const bool hasTwoKeyColumns = name == "DecoConfig.csv" || name == "CharacterConfig.csv";
        std::set<std::string> keys;
        for (const auto& cells : CSVConverter::SerializeCSVData(text)) {
            SCOPED_TRACE(name + ", key " + cells[0]);
            EXPECT_TRUE(keys.insert(cells[0]).second || hasTwoKeyColumns);
            ASSERT_EQ(cells.size(), types.size());
            for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_TRUE(IsOfType(cells[i], types[i])) << columns[i];
        }
    }
}

TEST_F(Content, GoalsRiseAndNoneNeedsAVideo) {
    constexpr int kVideo = 2;
    constexpr int kLevel = 3;
    constexpr int kExhibitsFound = 6;
    std::map<int, std::int64_t> needed;
    // Captured by reference, so the same check serves the quests below with a lower limit.
    int lastType = 8;
    const auto check = [&](const AchieveConfigData& row, int) {
        EXPECT_THAT(row.Type, AllOf(InRange(1, lastType), Ne(kVideo)));
        // std::exchange stores the new need and returns the one before it, which is 0 for a type
        // not met yet. Needs of 5, 10 and 10 pass twice and fail at the third, as 10 is not above
        // 10.
        EXPECT_GT(row.NeedCount, std::exchange(needed[row.Type], row.NeedCount));
        EXPECT_THAT(row.RewardType, AnyOf(1, 2));
        EXPECT_GT(row.RewardValue, 0);
    };
    EachRow<AchieveConfigDatabase>(check);
    // After the rows, the map holds the last and therefore highest need of each type: a level goal
    // may not ask for more levels than there are.
    EXPECT_LE(needed[kLevel], Table<LevelUpConfigDatabase>().GetCount());
    EXPECT_LT(needed[kExhibitsFound], Table<TreasureConfigDatabase>().GetCount()) << "the first exhibit is not found";
    // Without this, the first quest of a type would be measured against the last achievement.
    needed.clear();
    lastType = 7;
    EachRow<QuestConfigDatabase>(check);
}

TEST_F(Content, SignInAndWheelFillTheirPanels) {
    EXPECT_EQ(Table<SingleInConfigDatabase>().GetCount(), 7);
    EachRow<SingleInConfigDatabase>([](const SingleInConfigData& row, int index) {
        EXPECT_EQ(row.DayCount, index + 1);
        EXPECT_THAT(row.itemType, AnyOf(1, 2));
    });
    EXPECT_EQ(Table<LuckyTurntableConfigDatabase>().GetCount(), 8);
    EachRow<LuckyTurntableConfigDatabase>([](const LuckyTurntableConfigData& row, int) {
        EXPECT_GE(row.weight, 2);
        // These are the four kinds of a wheel prize, from gold to nothing.
        EXPECT_THAT(row.itemType, InRange(1, 4));
        // The ID is read as a number for items alone, type 3. Text that is no number makes stoi
        // throw and fails the row.
        EXPECT_TRUE(row.itemType != 3 || IsInBackpack(std::stoi(row.itemID)));
    });
}

TEST_F(Content, ThereIsEnoughToCollectAndToMeet) {
    constexpr double kAny = 1e9;
    // Counts the different values in one int column: 25 visitor rows with five kinds give 5.
    const auto distinct = [](const auto& rows, auto column) {
        std::set<int> values;
        for (const auto* row : rows) values.insert(row->*column);
        return values.size();
    };
    const auto items = [](int type) {
        return Table<ItemConfigDatabase>().FindAll([&](const auto& row) { return row.ItemType == type; }).size();
    };
    const auto events = [](int least, int most) {
        const auto within = [&](const EventConfigData& row) { return row.Key >= least && row.Key <= most; };
        return Table<EventConfigDatabase>().FindAll(within).size();
    };
    // Equal bounds ask for an exact number. The loop below uses EXPECT, so one run reports each
    // amount that is out of range.
    const struct {
        const char* what;
        std::size_t count;
        double least, most;
    } amounts[] = {
        {"stands", Rows<ShowTableConfigDatabase>().size(), 6, 6},
        {"exhibits", Rows<TreasureUpGradeConfigDatabase>().size(), 16, kAny},
        {"rarities", distinct(Rows<TreasureUpGradeConfigDatabase>(), &TreasureUpGradeConfigData::Rare), 3, 3},
        {"explorers", distinct(Rows<CharacterConfigDatabase>(), &CharacterConfigData::ID), 6, 6},
        {"visitor kinds", distinct(Rows<CustomerConfigDatabase>(), &CustomerConfigData::type), 5, 5},
        {"visitor levels", distinct(Rows<CustomerConfigDatabase>(), &CustomerConfigData::level), 5, 5},
        {"visitor rows", Rows<CustomerConfigDatabase>().size(), 25, 25},
        {"museum levels", Rows<LevelUpConfigDatabase>().size(), 20, kAny},
        {"price and equipment levels", Rows<ExhibitConfigDatabase>().size(), 30, kAny},
        {"museum events", events(kFirstMuseumEvent, kLastMuseumEvent), 9, 9},
        {"board events", events(500, 999), 12, kAny},
        {"materials", items(kExplorerMaterial) + items(kExhibitMaterial), 10, kAny},
        {"boxes", items(kBox), 3, kAny},
        {"barrage lines", Rows<BarrageConfigDatabase>().size(), 24, kAny},
    };
    for (const auto& amount : amounts) EXPECT_THAT(amount.count, InRange(amount.least, amount.most)) << amount.what;
    EXPECT_EQ(Rows<AccountConfigDatabase>().size(), Rows<LevelUpConfigDatabase>().size()) << "one row per level";
    EachRow<MapControlConfigDatabase>(
        [](const MapControlConfigData& row, int) { EXPECT_EQ(row.Layouts.size(), 2u) << "boards of a map"; });
}

TEST_F(Content, SettingsAreUsable) {
    constexpr float kLongestSpin = 5;
    ASSERT_EQ(Table<GlobalConfigDatabase>().GetCount(), 1);
    const GlobalConfigData& global = *Rows<GlobalConfigDatabase>()[0];
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_THAT((std::vector{global.visitTime, global.ClickSpeed, global.DoubleIncomeCD, global.DoubleIncomeLast,
                             global.DoubleIncomeEffLast, global.FreeTurnCD, global.ufoSpeed, global.ufoLastTime,
                             global.ufoRefreshTime}),
                Each(Gt(0)));
    EXPECT_GT(global.LuckyTurnCD, kLongestSpin);
    // Each count needs its weight, so the two lists must be equally long.
    EXPECT_THAT(global.AdsDCount, AllOf(Not(IsEmpty()), SizeIs(global.AdsDWeight.size())));

    std::set<int> groups;
    std::set<std::string> remarks;
    EachRow<BarrageConfigDatabase>([&](const BarrageConfigData& row, int) {
        groups.insert(row.Group);
        remarks.insert(row.Content);
        EXPECT_GT(row.Speed, 0);
    });
    // Remarks are compared by text, so four rows with the same words count as one. Passing this
    // also means that there are rows, which the next check needs to read the first and last group.
    ASSERT_GE(remarks.size(), 4u) << "three are on screen while a fourth is drawn";
    // The set is sorted and free of duplicates, so the smallest, the largest and the size settle
    // it: groups 0, 1 and 3 end at 3 where a size of 3 allows 2.
    EXPECT_TRUE(*groups.begin() == 0 && *groups.rbegin() == std::ssize(groups) - 1) << "groups run from 0 without gaps";

    const auto& units = Rows<NumShowConfigDatabase>();
    // The units must fall strictly from row to row and end at 0, so any number from 0 up has a
    // first row that does not exceed it.
    for (std::size_t i = 1; i < units.size(); ++i) EXPECT_LT(units[i]->numCount, units[i - 1]->numCount);
    EXPECT_EQ(units.back()->numCount, 0);
}

TEST_F(Content, SoundsThatCodePlaysHaveRows) {
    for (const char* name :
         {"music_main", "sound_ui_click", "sound_ui_click2", "sound_ui_click3", "sound_ui_collect_coin",
          "sound_ui_collect_damon", "sound_ui_Gallery_upgrade", "sound_ui_set_upgrade", "sound_ui_customer_upgrade",
          "sound_ui_luckywheel_turn", "star_up"}) {
        // Require throws for a missing row, and without EachRow around it that ends the test at
        // the first such name.
        EXPECT_GT(Table<SoundConfigDatabase>().Require(name).volume, 0) << name;
    }
}

TEST_F(Content, EveryTutorialChainRecordsItsFirstStepAndEnds) {
    auto& steps = Table<GuideConfigDatabase>();
    EXPECT_FALSE(steps.GetDataByKey(35)) << "during step 35 the star-up button does nothing";
    EachRow<GuideConfigDatabase>([&](const GuideConfigData& row, int) {
        EXPECT_EQ(row.guideObjPos.size(), 2u);
        // Works in both directions: types 2 and 7 must close on any click, and other types must
        // not.
        EXPECT_EQ(row.anyClick2Close == 1, row.NewType == 2 || row.NewType == 7) << "only these lack a button";
        EXPECT_TRUE(row.nextGuideID == 0 || steps.GetDataByKey(row.nextGuideID));
    });
    for (int first : {11, 21, 31, 41, 101, 102, 104}) {
        std::set<int> shown;
        std::set<int> recorded;
        for (const auto* step = &steps.Require(first); step; step = steps.GetDataByKey(step->nextGuideID)) {
            // A chain such as 11, 12, 11 would otherwise keep this loop running forever.
            ASSERT_TRUE(shown.insert(step->ID).second) << "the chain from " << first << " is a loop";
            // A step without the flag records nothing, not even its saveIDs. The first step of a
            // chain may be recorded by itself or by a later step that lists it.
            if (step->needSaveData != 1) continue;
            recorded.insert(step->ID);
            recorded.insert(step->saveIDs.begin(), step->saveIDs.end());
        }
        EXPECT_THAT(recorded, Contains(first));
    }
}

TEST_F(Content, StringsThatRowsAndCodeNameExistInEveryLanguage) {
    const std::string file = TestAssets().Read("strings/strings.tsv");
    // Keys and texts are views into `file`, which therefore has to outlive the map and stay
    // unchanged.
    std::map<std::string_view, std::vector<std::string_view>> strings;
    for (std::string_view line : Split(file, '\n')) {
        const auto cells = Split(line, '\t');
        // The first cell is the key and the rest are its texts, one for each language. A repeated
        // key replaces the earlier texts.
        strings[cells[0]].assign(cells.begin() + 1, cells.end());
    }
    const auto check = [&](const std::string& key, const Matcher<std::string_view>& text = Ne("")) {
        // Asks for exactly three texts. A key that is not in the file yields an empty list and
        // fails, as does a line with a language too few.
        EXPECT_THAT(strings[key], ElementsAre(text, text, text)) << key;
    };
    for (const char* key :
         {"str_ads_is_coming", "str_lv", "str_second", "str_minute", "str_level_max", "str_receive", "str_done"}) {
        check(key);
    }
    for (const char* key :
         {"str_n_Day", "str_get_x_n", "str_double_income_desc", "str_lucky_Turntable_free", "str_ads_gain_diamonds"}) {
        // These strings take a value, so the placeholder must survive in each language.
        check(key, HasSubstr("{0}"));
    }
    EachRow<DecoConfigDatabase>([&](const DecoConfigData& row, int) {
        check(row.NameIndex);
        // For decorations the placeholder must also be the last thing in the text.
        check(row.DescIndex, EndsWith("{0}"));
    });
    // Quest rows go through the same check as achievements, since both name their string in
    // AchieveStrIndex.
    const auto checkGoal = [&](const AchieveConfigData& row, int) { check(row.AchieveStrIndex, HasSubstr("{0}")); };
    EachRow<AchieveConfigDatabase>(checkGoal);
    EachRow<QuestConfigDatabase>(checkGoal);
    EachRow<CharacterConfigDatabase>([&](const CharacterConfigData& row, int) { check(row.skilltips); });
    EachRow<GuideConfigDatabase>([&](const GuideConfigData& row, int) { check(row.strIndex); });
}

}  // namespace
