/*
 * Looks up texts by key in a table with one column per language. The constructor picks the column,
 * from the stored preference or else from the device's locale, and `SetLanguage` changes it later.
 * The rows hold all languages, so a change of language needs no second reading.
 */
#include "engine/services/Localisation.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"
#include "engine/services/Preferences.h"

namespace {

constexpr std::string_view kTablePath = "strings/strings.tsv";
constexpr const char* kLanguageKey = "Language";

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    // The search goes on behind the inserted text, so a value that itself contains `what` is not
    // replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

/// One past the last column for an unknown language.
std::size_t ColumnOf(std::string_view language) {
    return std::ranges::find(Localisation::kLanguages, language) - Localisation::kLanguages.begin();
}

}  // namespace

// A stored name outside `kLanguages` gives column 3, one past the end; the system language then
// decides, and its names are all in the array.
Localisation::Localisation() : column(ColumnOf(Preferences::Instance().GetString(kLanguageKey))) {
    if (column == kLanguages.size()) column = ColumnOf(SystemLanguage());
}

std::string_view Localisation::SystemLanguage() {
    const std::string& locale = World::Current().GetPlatform().systemLanguage;
    if (!locale.starts_with("zh")) return "English";
    // "zh_TW" and "zh-Hant" give the traditional script, "zh_CN" the other.
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (locale.find(traditional) != std::string::npos) return "ChineseTraditional";
    }
    return "Chinese";
}

void Localisation::SetLanguage(std::string_view language) {
    if (ColumnOf(language) == kLanguages.size()) return Log::Warning(fmt::format("unknown language \"{}\"", language));
    column = ColumnOf(language);
    Preferences::Instance().SetString(kLanguageKey, std::string(language));
}

bool Localisation::Has(std::string_view key) const {
    Load();
    return rows->contains(key);
}

std::string Localisation::Get(std::string_view key, WhenMissing whenMissing) const {
    Load();
    if (const auto row = rows->find(key); row != rows->end()) return row->second[column];
    if (whenMissing == WhenMissing::Warn) Log::Warning(fmt::format("there is no text for the key \"{}\"", key));
    return std::string(key);
}

void Localisation::Load() const {
    if (rows) return;
    Rows read;
    const std::string table = World::Current().GetAssets().Read(kTablePath);
    const std::vector<std::string_view> lines = Split(table, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty() || lines[i].starts_with('#')) continue;
        const std::vector<std::string_view> cells = Split(lines[i], '\t');
        if (cells.size() != kLanguages.size() + 1) Fail("{}:{}: expected a key and three texts", kTablePath, i + 1);
        // When a key occurs twice, the later row replaces the earlier.
        auto& row = read[std::string(cells[0])];
        // A cell cannot hold a real line break, so the table spells it as a backslash and an n.
        for (std::size_t j = 0; j < row.size(); ++j) row[j] = Replaced(std::string(cells[j + 1]), "\\n", "\n");
    }
    // Set only after the whole table was read, so a broken table leaves `rows` empty and the next
    // lookup tries again.
    rows = std::move(read);
}

std::string Localised(std::string_view key, std::string_view value) {
    return Replaced(Localised(key), "{0}", value);
}
