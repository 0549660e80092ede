/*
 * Holds the text store in memory between `Init` and `Save`, and gives the other saves their way to
 * the disk. Names are resolved in the data folder by `FileUtils`.
 */
#include "framework/save/ConfigManager.h"

#include "engine/core/Strings.h"
#include "engine/services/AtomicFile.h"
#include "framework/save/FileUtils.h"

namespace {

constexpr std::string_view kTextStore = "commonConfig.cfg";

}  // namespace

void ConfigManager::Init() {
    const std::string text = LoadFileAsTextFormat(kTextStore);
    for (std::string_view line : Split(text, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        const auto parts = Split(line, ':');
        // Takes "volume:3" as a key and its value. A line with no colon, or with more than one, is
        // skipped.
        if (parts.size() == 2) AddValue(std::string(parts[0]), std::string(parts[1]));
    }
}

std::optional<std::string> ConfigManager::GetValue(const std::string& key) const {
    const auto found = configInfo.find(key);
    return found == configInfo.end() ? std::nullopt : std::optional(found->second);
}

void ConfigManager::AddValue(const std::string& key, std::string value) {
    configInfo[key] = std::move(value);
}

// Writes the whole store anew, one "key:value" line for each entry, in the form that `Init` reads.
void ConfigManager::Save() {
    std::string text;
    for (const auto& [key, value] : configInfo) text += fmt::format("{}:{}\n", key, value);
    Write(kTextStore, text);
}

std::string ConfigManager::LoadFileAsTextFormat(std::string_view fileName) {
    const std::optional<std::string> text = Read(fileName);
    if (!text) Clear(fileName);
    return text.value_or("");
}

std::optional<std::string> ConfigManager::Read(std::string_view fileName) {
    return ReadWholeFile(FileUtils::Instance().GetWritePath(fileName));
}

// Every write of this class passes here, so the one flag stops them all, even the making of a
// missing file.
void ConfigManager::Write(std::string_view fileName, std::string_view bytes) {
    if (!writesRefused) WriteFileAtomically(FileUtils::Instance().GetWritePath(fileName), bytes);
}
