#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

/// One sprite of an SVG sheet, cut loose from the rest.
struct SpriteSource {
    /// One of the sizes at which the sprite is baked.
    struct Size {
        float density = 2;
        std::string pages;
    };

    std::string name;
    /// The folder under which the game finds it: the sheet's own, unless `data-folder` names another.
    std::string folder;
    std::filesystem::path file;
    int line = 0;
    /// x, y, width and height around the pivot, y down.
    std::array<float, 4> box{};
    /// Left, top, right and bottom of a nine-slice; all 0 for a plain sprite.
    std::array<float, 4> border{};
    bool hasGreyTwin = false;
    std::vector<Size> sizes;
    /// A whole SVG document holding just the sprite, the sheet's styles and the shapes that it refers to. It renders
    /// far faster than the sheet would, and changes only when this sprite does.
    std::string svg;
};

/// Reads the sprites of a sheet. `file` names it in errors, and its folder gives the default page group.
std::vector<SpriteSource> ParseSheet(const std::string& text, const std::filesystem::path& file);
