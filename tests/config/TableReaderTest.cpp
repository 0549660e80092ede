/*
 * Feeds small tables as text to the config reader and checks the rows, lookups and error messages
 * that result. The fixture stores each text under the path of its table and loads the table from
 * there, so a test can load several texts in turn. The cases cover cell types, locales, line ends,
 * faulty rows and the order of the shared list.
 */
#include <algorithm>
#include <clocale>
#include <locale>

#include "config/SettingTables.h"
#include "config/TableReader.h"
#include "support/Testing.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Eight columns in field order, so a row needs at least seven commas.
struct Sample {
    int id = 0;
    std::int64_t count = 0;
    float share = 0;
    double price = 0;
    std::string name;
    std::vector<int> ids;
    std::vector<float> shares;
    std::vector<std::string> names;
};
using SampleDatabase = ConfigDatabase<99, "Config/Sample", Sample, &Sample::id>;

class TableReaderTest : public testing::Test {
protected:
    void LoadText(const std::string& text) {
        assets.files["Config/Sample.csv"] = text;
        table.Load(assets);
    }

    // Each header line has a single cell, which is enough because the reader does not hold the
    // rows' eight columns against it.
    void LoadRows(const std::string& rows) { LoadText("notes\r\ntypes\r\nnames\r\n" + rows); }

    TestAssets assets;
    SampleDatabase table;
};

TEST_F(TableReaderTest, ReadsEveryColumnTypeAndIgnoresExtraCells) {
    // The list 1;;2; gives 1 and 2, as empty parts are dropped. Spaces around a number are ignored
    // but stay in text, hence " b".
    LoadRows("7,5000000000,1.5,0.1, 鼎 ,1;;2;, 0.5; 2e1 , a; b ,extra\r\n8,,,,,,,\r\n");

    const Sample& full = table.Require(7);
    EXPECT_EQ(full.count, 5'000'000'000);
    EXPECT_EQ(full.share, 1.5f);
    EXPECT_EQ(full.price, 0.1);
    EXPECT_EQ(full.name, " 鼎 ");
    EXPECT_THAT(full.ids, ElementsAre(1, 2));
    EXPECT_THAT(full.shares, ElementsAre(0.5f, 20.f));
    EXPECT_THAT(full.names, ElementsAre("a", " b"));

    const Sample& empty = table.Require(8);
    EXPECT_EQ(empty.name, "");
    EXPECT_THAT(empty.ids, IsEmpty());
    EXPECT_THAT(empty.names, IsEmpty());
}

TEST_F(TableReaderTest, ANumberThatDoesNotParseIsZero) {
    // A cell must parse as a whole: 7x is 0 and not 7. 2147483648 is one more than a 32-bit int
    // can hold.
    const std::pair<std::string, int> cases[] = {{" 12 ", 12}, {"+3", 3},  {"-1", -1}, {"abc", 0},
                                                 {"", 0},      {"1.5", 0}, {"7x", 0},  {"2147483648", 0}};
    for (const auto& [cell, value] : cases) {
        LoadRows(cell + ",,,,,,,");
        EXPECT_EQ(table.FindAll().at(0)->id, value) << cell;
    }
}

/// Makes this program's numbers those of a device that writes a decimal comma, for as long as it lives.
class DecimalCommaDevice {
public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new locale owns the Comma facet and deletes it.
    DecimalCommaDevice() : streams(std::locale::global(std::locale(std::locale::classic(), new Comma))) {
        // Machines differ in the locales they have installed, so the first that setlocale accepts
        // is taken. With none of them, the C library keeps its own.
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name)) break;
        }
    }
    DecimalCommaDevice(const DecimalCommaDevice&) = delete;
    DecimalCommaDevice& operator=(const DecimalCommaDevice&) = delete;
    ~DecimalCommaDevice() {
        std::locale::global(streams);
        std::setlocale(LC_NUMERIC, library.c_str());
    }

private:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    // Declared before streams so that the name is saved before the constructor changes anything.
    // It is a copy because a later setlocale may overwrite the returned text.
    std::string library = std::setlocale(LC_NUMERIC, nullptr);
    std::locale streams;
};

TEST_F(TableReaderTest, NumbersHaveADecimalPointWhateverTheDevicesLocale) {
    {
        // Lives for the load alone; the locales are restored before the values are compared.
        const DecimalCommaDevice device;
        LoadRows("1,0,1.5,2.25,,,0.5;1.5,");
    }
    const Sample& row = table.Require(1);
    EXPECT_EQ(row.share, 1.5f);
    EXPECT_EQ(row.price, 2.25);
    EXPECT_THAT(row.shares, ElementsAre(0.5f, 1.5f));
}

TEST_F(TableReaderTest, LinesEndInCarriageReturns) {
    const std::pair<std::string, int> cases[] = {
        {"a\r\nb\r\nc\r\n1,,,,,,,\r\n2,,,,,,,\r\n\r\n\r\n", 2},
        {"a\rb\rc\r1,,,,,,,\r2,,,,,,,", 2},
        {"a\r\nb\r\nc\r\n", 0},
    };
    for (const auto& [text, rows] : cases) {
        LoadText(text);
        EXPECT_EQ(table.GetCount(), rows) << text;
    }
    // The last text has headers but no rows, so row 1 of the load before it must be gone.
    EXPECT_EQ(table.GetDataByKey(1), nullptr);
}

TEST_F(TableReaderTest, AnErrorNamesTheTableAndTheDataRow) {
    EXPECT_FAILS_WITH(table.Load(assets), "Config/Sample");
    // A bare line feed ends no line, so this text counts as a single one.
    EXPECT_FAILS_WITH(LoadText("a\nb\nc\n1,,,,,,,\n"), "Config/Sample: fewer than three");
    EXPECT_FAILS_WITH(LoadRows("1,,,,,,,\r\n2,,,,,,"), "Config/Sample: data row 2: only 7 of 8");
    // An empty line between rows is an error, while those at the end of a file are ignored.
    EXPECT_FAILS_WITH(LoadRows("1,,,,,,,\r\n\r\n3,,,,,,,"), "Config/Sample: data row 2");
    EXPECT_FAILS_WITH(LoadRows("1,,,,,1;x,,"), "Config/Sample: data row 1: \"x\"");
    // Inside a list a bad number is an error and not 0, and so is a part that holds just a space.
    EXPECT_FAILS_WITH(LoadRows("1,,,,,,1; ;2,"), "Config/Sample: data row 1");
}

TEST_F(TableReaderTest, SortingTheSharedListChangesLookupsButMovesNoRow) {
    LoadRows("1,30,,,,,,\r\n2,20,,,,,,\r\n1,10,,,,,,");
    const Sample* first = table.GetDataByKey(1);
    EXPECT_EQ(first->count, 30);

    // This reverses the table's own list of pointers. Key 1 still means the first place, where the
    // row with count 10 now stands, while `first` points to the same row as before.
    std::ranges::reverse(table.FindAll());
    EXPECT_EQ(table.Require(1).count, 10);
    EXPECT_EQ(first->count, 30);
    EXPECT_THAT(table.FindAll([](const Sample& row) { return row.count > 10; }),
                ElementsAre(table.GetDataByKey(2), first));
    EXPECT_FAILS_WITH(table.Require(1000000), "Config/Sample has no row 1000000");
}

TEST_F(TableReaderTest, ATextKeyMindsCase) {
    assets.files["Config/SoundConfig.csv"] = "a\rb\rc\rclick,Sound/click,0.5,";
    SoundConfigDatabase sounds;
    sounds.Load(assets);
    EXPECT_EQ(sounds.Require("click").path, "Sound/click");
    EXPECT_FAILS_WITH(sounds.Require("Click"), "Config/SoundConfig has no row Click");
}

}  // namespace
