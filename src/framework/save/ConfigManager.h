#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/scene/ComponentSingleton.h"
#include "framework/save/SaveMap.h"
#include "framework/save/SaveRecord.h"

/// Reads and writes the files of the data folder: the binary saves, and a small text store of keys and values. Every
/// write replaces its file whole or not at all, and a failure goes to the caller.
class ConfigManager final : public ComponentSingleton<ConfigManager> {
public:
    /// Reads the text store, making it empty if it is missing.
    void Init();

    /// From now on no file is touched. After a failed start-up the records in memory are not the player's game.
    void RefuseWrites() { writesRefused = true; }

    template <class Root>
    void WriteFile(const Root& data, std::string_view fileName) {
        Write(fileName, EncodeSave(data));
    }

    /// None when there is no such file. One that cannot be read is an error that names it.
    template <class Root>
    std::optional<Root> ReadFile(std::string_view fileName) const {
        try {
            const std::optional<std::string> bytes = Read(fileName);
            return bytes ? std::optional(DecodeSave<Root>(*bytes)) : std::nullopt;
        } catch (const std::exception& error) {
            Fail("{}: {}", fileName, error.what());
        }
    }

    std::optional<std::string> GetValue(const std::string& key) const;
    /// Changes memory only, until `Save`.
    void AddValue(const std::string& key, std::string value);
    void Save();

    void SaveFileAsTextFormat(std::string_view fileName, std::string_view text) { Write(fileName, text); }
    /// Makes the file empty if it is missing.
    std::string LoadFileAsTextFormat(std::string_view fileName);
    void Clear(std::string_view fileName) { Write(fileName, ""); }

private:
    static std::optional<std::string> Read(std::string_view fileName);
    void Write(std::string_view fileName, std::string_view bytes);

    SaveMap<std::string, std::string> configInfo;
    bool writesRefused = false;
};
