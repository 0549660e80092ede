/*
 * Parses the text index into linked tables. A page line must come before the patches that use it;
 * a sprite line opens a sprite, and the patch lines after it add to that sprite or to its grey
 * twin until the next sprite line. Patches point at pages and sprites at their twins, which holds
 * because map entries do not move as others are added.
 */
#include "engine/render/loading/SpriteLibrary.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/World.h"
#include "engine/services/Assets.h"

namespace {

constexpr std::string_view kIndexPath = "atlas/index.txt";

/// Hands out the words of one line of the index in turn.
class IndexLine {
public:
    IndexLine(std::string_view text, int number) : words(Words(text)), number(number) {}

    bool IsEmpty() const { return words.empty(); }

    std::string Word() {
        if (next == words.size()) Reject();
        return std::string(words[next++]);
    }

    float Number() {
        const std::optional<float> value = ParseNumber<float>(Word());
        if (!value) Reject();
        return *value;
    }

    // Braces evaluate from left to right, so x is taken before y; the arguments of an ordinary
    // call would not promise that.
    Vec2 Pair() { return {Number(), Number()}; }

    /// The index has y down, as the sheets do.
    Rect UpwardRect() {
        const Vec2 topLeft = Pair();
        const Vec2 size = Pair();
        // A top left of 2, 3 with a size of 10, 4 gives y from -7 to -3.
        return {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
    }

    [[noreturn]] void Reject() const { Fail("{}:{}: the line is damaged; bake the assets again", kIndexPath, number); }

private:
    std::vector<std::string_view> words;
    std::size_t next = 0;
    int number;
};

SpritePatch ReadPatch(IndexLine& line, const Texture& page, Vec2 pageSize) {
    SpritePatch patch{&page, line.Number(), line.UpwardRect()};
    const Vec2 corner = line.Pair();
    patch.uvTopLeft = corner / pageSize;
    // The second pair is a size, not a corner: 8, 16 and then 32, 32 on a page of 64 by 64 ends at
    // 0.625, 0.75.
    patch.uvBottomRight = (corner + line.Pair()) / pageSize;
    return patch;
}

struct Sprites : Singleton<Sprites> {
    SpriteLibrary library{World::Current().GetAssets()};
};

}  // namespace

const SpriteLibrary& SpriteLibrary::OfWorld() {
    return Sprites::Instance().library;
}

SpriteLibrary::SpriteLibrary(const Assets& assets) {
    const std::string index = assets.Read(kIndexPath);
    std::map<std::string, Vec2> pageSizes;
    Sprite* sprite = nullptr;
    int number = 0;
    for (const std::string_view text : Split(index, '\n')) {
        IndexLine line(text, ++number);
        if (line.IsEmpty()) continue;
        const std::string kind = line.Word();
        const std::string name = line.Word();
        if (kind == "page") {
            pages[name].assetPath = "atlas/" + name + ".page";
            pageSizes[name] = line.Pair();
        } else if (kind == "sprite") {
            sprite = &sprites[name];
            *sprite = {
                name, line.Word(), line.UpwardRect(), {line.Number(), line.Number(), line.Number(), line.Number()}};
        } else if (!sprite || !pages.contains(name)) {
            // The lookups below would add an empty page for an unknown name, so it is refused
            // here.
            line.Reject();
        } else if (kind == "grey") {
            Sprite& twin = greyTwins[sprite->name];
            // Only the first grey patch sets the twin up; doing so again would wipe the patches
            // gathered before.
            if (!sprite->grey) twin = {sprite->name, sprite->atlas, sprite->box, sprite->border};
            twin.patches.push_back(ReadPatch(line, pages[name], pageSizes[name]));
            sprite->grey = &twin;
        } else {
            sprite->patches.push_back(ReadPatch(line, pages[name], pageSizes[name]));
        }
    }
    // Grey patches alone are not enough: a sprite needs at least one of its own.
    for (const auto& [name, entry] : sprites) {
        if (entry.patches.empty()) Fail("{}: the sprite {} has no picture; bake the assets again", kIndexPath, name);
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}
