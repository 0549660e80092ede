#pragma once

#include <string_view>

/// The kinds of resource. Each has a folder of its name, under both "layouts" and "art".
enum class ResourceType {
    UI,
    ActorScene,
    ActorUI,
    Effect,
    Audio,
    Sound,
    TemplateItem,
    Icon,
    Face,
    Atlas,
    Map,
    AtlasBuilding,
    AtlasUI,
    Item,
    LevelMap,
    LittleGame,
    Count
};

constexpr std::string_view FolderOf(ResourceType type) {
    constexpr std::string_view kFolders[] = {
        "UI",    "ActorScene", "ActorUI",       "Effect",  "Audio", "Sound",    "TemplateItem", "Icon", "Face",
        "Atlas", "Map",        "AtlasBuilding", "AtlasUI", "Item",  "LevelMap", "LittleGame",   "Count"};
    return kFolders[static_cast<int>(type)];
}
