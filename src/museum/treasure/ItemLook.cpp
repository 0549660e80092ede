/*
 * Builds sprite names from an item's icon number and rarity.
 */
#include "museum/treasure/ItemLook.h"

#include <algorithm>

#include "config/ItemTables.h"
#include "framework/resources/ResourceManager.h"

const Sprite* ItemIcon(const ItemConfigData& item) {
    return ResourceManager::Instance().GetSpriteResourceImg("Item_" + std::to_string(item.Icon), ResourceType::Item);
}

const Sprite* ItemFrame(const ItemConfigData& item) {
    constexpr std::string_view kByRarity[] = {"frame_plain", "frame_blue", "frame_purple", "frame_orange"};
    // The clamp keeps the index within the four names: -1 gives the plain frame, 7 the orange one.
    return ResourceManager::Instance().GetSpriteAtlas(kByRarity[std::clamp(item.Rare, 0, 3)]);
}
