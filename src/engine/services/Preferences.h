#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

/// Small values kept by key in "preferences.tsv" in the data folder; each change is written at once and atomically.
/// A damaged file is reported and moved aside, and the store starts empty.
class Preferences final : public Singleton<Preferences> {
public:
    Preferences();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;

    /// Neither key nor value may hold a tab or a line break.
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

private:
    bool Parse(std::string_view text);

    std::string path;
    std::map<std::string, std::string, std::less<>> values;
};
