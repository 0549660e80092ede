/*
 * Keeps a map of strings in memory and mirrors it in a text file with one key and value per line,
 * between a fixed first and last line. The constructor reads the file once; after that, lookups
 * use only the map, and a change rewrites the whole file.
 */
#include "engine/services/Preferences.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/services/AtomicFile.h"

namespace {

// The closing line tells a whole file from one that was cut.
constexpr std::string_view kFirstLine = "# preferences\n";
constexpr std::string_view kLastLine = "# end\n";

std::string FreeNameBeside(const std::string& path) {
    std::string name = path + ".damaged";
    // Tries ".damaged", then ".damaged2", ".damaged3" and so on, so an earlier damaged file is not
    // overwritten.
    for (int number = 2; std::filesystem::exists(name); ++number) name = fmt::format("{}.damaged{}", path, number);
    return name;
}

}  // namespace

Preferences::Preferences() : path(World::Current().DataFolder() + "/preferences.tsv") {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text || Parse(*text)) return;
    // `Parse` may have stored some lines before it met a bad one.
    values.clear();
    const std::string aside = FreeNameBeside(path);
    std::filesystem::rename(path, aside);
    Log::Warning(fmt::format("{} is damaged; it is kept as {}", path, aside));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    if ((key + value).find_first_of("\t\n") != std::string::npos)
        Fail("the preference {} holds a tab or a line break", key);
    // An unchanged value costs no write.
    if (HasKey(key) && values[key] == value) return;
    // The change is made on a copy, so that the map still matches the file if writing throws.
    auto changed = values;
    changed[key] = value;
    std::string text(kFirstLine);
    for (const auto& [eachKey, eachValue] : changed) text += fmt::format("{}\t{}\n", eachKey, eachValue);
    WriteFileAtomically(path, text.append(kLastLine));
    values = std::move(changed);
}

bool Preferences::Parse(std::string_view text) {
    if (!text.starts_with(kFirstLine) || !text.ends_with(kLastLine)) return false;
    const std::vector<std::string_view> lines = Split(text, '\n');
    // The text ends with a line break, so the last piece is empty and the closing line is the one
    // before it. It must match as a whole: a value that merely ends in "# end" does not count.
    if (lines[lines.size() - 2] != Trim(kLastLine)) return false;
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
        const std::vector<std::string_view> cells = Split(lines[i], '\t');
        if (cells.size() != 2) return false;
        values.emplace(cells[0], cells[1]);
    }
    return true;
}
