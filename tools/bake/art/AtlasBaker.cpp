/*
 * Takes sheets through a fixed chain: parse them into sprites, render each size as a tile, place
 * the tiles on pages, write the pages and last the index. Each step fills members that the next
 * one reads. Patches point into `sprites` and slots hold positions in `patches`, so neither vector
 * may grow or be reordered once the later steps have begun. Single sprites, tiles and pages are
 * tried on their own, so a faulty one is reported while the others go on.
 */
#include "bake/art/AtlasBaker.h"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "bake/BakeError.h"
#include "bake/Cache.h"
#include "bake/OutputFolder.h"
#include "bake/Problems.h"
#include "bake/Support.h"

namespace {

/// Plain fills and lines are drawn with this sprite, so they batch with the rest of the interface.
constexpr const char* kBuiltInSheet = R"(<svg xmlns="http://www.w3.org/2000/svg" data-pages="hud">
  <g id="white" data-box="-2 -2 4 4"><rect x="-4" y="-4" width="8" height="8" fill="#fff"/></g>
</svg>)";

/// The game loads these groups only while it shows them, within the frame that first does, so their pages are small:
/// about this side. Figures and scenery, whose pieces overlap, would take too many draw calls on the smallest.
const std::map<std::string, int> kSmallPageSides = {{"events", 256},    {"items", 256},  {"panels", 256},
                                                    {"portraits", 512}, {"sights", 512}, {"title", 256}};

}  // namespace

void AtlasBaker::Bake(const std::vector<std::filesystem::path>& sheets) {
    // This path is made up; its parent gives the built-in sprite the folder name `Atlas`.
    AddSheet(kBuiltInSheet, "Atlas/built-in");
    for (const auto& sheet : sheets) problems.Try([&] { AddSheet(ReadFile(sheet), sheet); });
    RenderPatches();
    PlacePatches();
    problems.TryInParallel(pages.size(), [&](std::size_t index) { WritePage(pages[index]); });
    output.Write("atlas/index.txt", Index());
}

// A fault in parsing costs the whole sheet, but a name already taken costs only the later sprite,
// as each is tried alone.
void AtlasBaker::AddSheet(const std::string& text, const std::filesystem::path& file) {
    for (SpriteSource& sprite : ParseSheet(text, file)) {
        problems.Try([&] {
            if (const auto twin = std::ranges::find(sprites, sprite.name, &SpriteSource::name); twin != sprites.end()) {
                throw BakeError(
                    file, sprite.line,
                    fmt::format("the name '{}' is taken at {}:{}", twin->name, twin->file.string(), twin->line));
            }
            sprites.push_back(std::move(sprite));
        });
    }
}

// Renders each size once, in colour. A grey twin is a copy of the patch with the same tile, and
// turns grey only when its page is drawn.
void AtlasBaker::RenderPatches() {
    std::vector<Patch> coloured;
    for (const SpriteSource& sprite : sprites) {
        for (const SpriteSource::Size& size : sprite.sizes) coloured.push_back({&sprite, size});
    }
    // Each step writes to its own element, so no lock is needed.
    problems.TryInParallel(coloured.size(), [&](std::size_t index) {
        Patch& patch = coloured[index];
        patch.tile = Tile(*patch.sprite, patch.size.density, cache);
    });
    // A patch without a tile has failed and been reported above. The others keep the order of
    // sprites and rising density, with grey right after its colour, and `Index` relies on that.
    for (const Patch& patch : coloured) {
        if (!patch.tile) continue;
        patches.push_back(patch);
        if (patch.sprite->hasGreyTwin) patches.emplace_back(patch).grey = true;
    }
}

void AtlasBaker::PlacePatches() {
    using SheetAndDensity = std::pair<std::filesystem::path, float>;
    std::map<std::string, std::map<SheetAndDensity, std::vector<PageSlot>>> groups;
    for (std::size_t id = 0; id < patches.size(); ++id) {
        const Patch& patch = patches[id];
        const PixelArea& kept = patch.tile->Kept();
        // A figure is drawn in one size at a time, so on small pages each size keeps to itself.
        const float density = kSmallPageSides.contains(patch.size.pages) ? patch.size.density : 0;
        // The padding is added on both sides, so a slot is larger than the kept pixels by twice
        // `kPadding` each way. On large pages the density is 0 for all, which keeps every size
        // from a sheet together.
        groups[patch.size.pages][{patch.sprite->file, density}].push_back(
            {id, {0, 0, kept.width + 2 * Tile::kPadding, kept.height + 2 * Tile::kPadding}});
    }
    for (auto& [group, slotsBySheet] : groups) {
        std::vector<std::vector<PageSlot>> sheets;
        for (auto& [sheet, slots] : slotsBySheet) sheets.push_back(std::move(slots));
        int number = 0;
        const auto side = kSmallPageSides.find(group);
        const bool isSmall = side != kSmallPageSides.end();
        for (PageLayout& layout : isSmall ? PackSmallPages(sheets, side->second) : PackPages(std::move(sheets))) {
            pages.push_back({fmt::format("{}-{}", group, ++number), std::move(layout)});
            for (const PageSlot& slot : pages.back().layout.slots) {
                patches[slot.id].page = pages.back().name;
                // Patches record where the kept pixels start, inside the padding.
                patches[slot.id].x = slot.area.x + Tile::kPadding;
                patches[slot.id].y = slot.area.y + Tile::kPadding;
            }
        }
    }
}

// The key lists what is drawn and where, but not the page's name, so a page that is merely
// renumbered still comes from the cache.
void AtlasBaker::WritePage(const Page& page) const {
    std::string inputs = "atlas page in runs";
    for (const PageSlot& slot : page.layout.slots) {
        const Patch& patch = patches[slot.id];
        inputs += fmt::format(" {} {} {} {}", patch.tile->Identity(), patch.grey, patch.x, patch.y);
    }
    const auto file = cache.Fetch(inputs, [&](const std::filesystem::path& target) {
        Picture picture(page.layout.width, page.layout.height);
        for (const PageSlot& slot : page.layout.slots) {
            Picture tile = patches[slot.id].tile->PaddedPicture();
            if (patches[slot.id].grey) tile.TurnGrey();
            // The picture brings its padding along, so it goes to the corner of the slot and not
            // to the patch's own x and y.
            picture.Paste(tile, slot.area.x, slot.area.y);
        }
        WriteFile(target, picture.ToPage());
    });
    output.Copy(file, "atlas/" + page.name + ".page");
}

std::string AtlasBaker::Index() const {
    std::string index;
    for (const Page& page : pages) {
        index += fmt::format("page {} {} {}\n", page.name, page.layout.width, page.layout.height);
    }
    const SpriteSource* sprite = nullptr;
    for (const Patch& patch : patches) {
        // A sprite's line is written when the sprite changes, which works because its patches are
        // neighbours.
        if (std::exchange(sprite, patch.sprite) != patch.sprite) {
            index += fmt::format("sprite {} {} {} {}\n", sprite->name, sprite->folder, fmt::join(sprite->box, " "),
                                 fmt::join(sprite->border, " "));
        }
        const PixelArea& kept = patch.tile->Kept();
        // Screen units per pixel. If a box 10 wide starts at -5 and is drawn 20 pixels wide, each
        // pixel is 0.5 units, and kept pixels from column 4 on start at -5 + 4 * 0.5 = -3.
        const double across = double{sprite->box[2]} / patch.tile->BoxWidth();
        const double down = double{sprite->box[3]} / patch.tile->BoxHeight();
        index += fmt::format("{} {} {} {:g} {:g} {:g} {:g} {} {} {} {}\n", patch.grey ? "grey" : "colour", patch.page,
                             patch.size.density, sprite->box[0] + kept.x * across, sprite->box[1] + kept.y * down,
                             kept.width * across, kept.height * down, patch.x, patch.y, kept.width, kept.height);
    }
    return index;
}
