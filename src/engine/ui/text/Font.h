#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Assets;

/// The coverage of one glyph, in rows from the top left.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen to the image's left and top edge, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's one typeface, in the letter forms of Simplified or of Traditional Chinese.
class Font {
public:
    enum class Script { Simplified, Traditional };

    /// How much of the em square lies above the baseline.
    static constexpr float kAscent = 0.88F;

    Font(const Assets& assets, Script script);
    ~Font();

    Script WrittenIn() const { return script; }

    /// False for a character that would be drawn as an empty box.
    bool Has(char32_t character) const;

    /// How far the character moves the pen, in ems.
    float Advance(char32_t character) const;

    /// Draws the character `pixelSize` to the em.
    GlyphImage Rasterise(char32_t character, float pixelSize) const;

private:
    struct Handles;

    Script script;
    std::unique_ptr<Handles> handles;
    mutable std::unordered_map<char32_t, float> advances;
};
