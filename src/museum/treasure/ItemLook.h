#pragma once

struct ItemConfigData;
struct Sprite;

/// An item's picture, and the frame in the colour of its rarity.
const Sprite* ItemIcon(const ItemConfigData& item);
const Sprite* ItemFrame(const ItemConfigData& item);
