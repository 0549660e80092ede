#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/art/PagePacker.h"
#include "bake/art/Sheet.h"
#include "bake/art/Tile.h"

class Cache;
class OutputFolder;
class Problems;

/// Turns SVG sheets into the pages under `atlas/` and the index that `SpriteLibrary` reads. The index has three kinds
/// of line, with boxes and areas in screen units around the pivot, y down:
///
///     page NAME WIDTH HEIGHT
///     sprite NAME FOLDER  BOX(x y width height)  BORDER(left top right bottom)
///     colour|grey PAGE DENSITY  AREA(x y width height)  PIXELS(x y width height)
///
/// The last kind follows its sprite, by rising density.
class AtlasBaker {
public:
    AtlasBaker(const Cache& cache, OutputFolder& output, Problems& problems)
        : cache(cache), output(output), problems(problems) {}

    void Bake(const std::vector<std::filesystem::path>& sheets);

private:
    /// One size of one sprite, in colour or grey.
    struct Patch {
        const SpriteSource* sprite = nullptr;
        SpriteSource::Size size;
        bool grey = false;
        std::optional<Tile> tile;
        std::string page;
        int x = 0;
        int y = 0;
    };

    struct Page {
        std::string name;
        PageLayout layout;
    };

    void AddSheet(const std::string& text, const std::filesystem::path& file);
    void RenderPatches();
    void PlacePatches();
    void WritePage(const Page& page) const;
    std::string Index() const;

    const Cache& cache;
    OutputFolder& output;
    Problems& problems;
    std::vector<SpriteSource> sprites;
    std::vector<Patch> patches;
    std::vector<Page> pages;
};
