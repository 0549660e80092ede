#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

class Assets;

/// Every baked sprite by name. It reads the baker's index; pages are loaded only when they are drawn.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const Assets& assets);
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// The current world's, which is read when it is first asked for.
    static const SpriteLibrary& OfWorld();

    /// By name: the page's group and its number there, such as "hud-1".
    const std::map<std::string, Texture, std::less<>>& Pages() const { return pages; }

    /// Null when there is no such sprite.
    const Sprite* Find(std::string_view name) const;

private:
    std::map<std::string, Texture, std::less<>> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, Sprite, std::less<>> greyTwins;
};
