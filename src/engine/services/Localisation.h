#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Singleton.h"

/// The texts of "strings/strings.tsv" in the chosen language. The choice is kept in the preference "Language".
class Localisation final : public Singleton<Localisation> {
public:
    /// In the order of the table's columns.
    static constexpr std::array<std::string_view, 3> kLanguages{"Chinese", "ChineseTraditional", "English"};

    Localisation();

    /// The language that suits the device's locale; English when it is not Chinese.
    static std::string_view SystemLanguage();

    std::string_view Language() const { return kLanguages[column]; }
    /// An unknown language is reported and changes nothing.
    void SetLanguage(std::string_view language);

    /// Reads the table unless that is done. It waits for the first key that is asked for, so that fixed texts can still
    /// be shown when it is broken.
    void Load() const;

    bool Has(std::string_view key) const;

    enum class WhenMissing { Warn, KeepQuiet };
    /// A key that the table lacks stands for itself.
    std::string Get(std::string_view key, WhenMissing whenMissing = WhenMissing::Warn) const;

private:
    using Rows = std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>>;

    mutable std::optional<Rows> rows;
    std::size_t column = 0;
};

/// The text of a key in the chosen language.
inline std::string Localised(std::string_view key) {
    return Localisation::Instance().Get(key);
}

/// The same, with `value` in the place of "{0}".
std::string Localised(std::string_view key, std::string_view value);
