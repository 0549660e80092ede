#pragma once

#include "config/TreasureTables.h"
#include "framework/resources/ResourceManager.h"

/// Null for an exhibit that has not been drawn.
inline const Sprite* ExhibitPicture(const TreasureUpGradeConfigData& exhibit) {
    return ResourceManager::Instance().GetSpriteResourceImg("Exhibit_" + exhibit.TreasurePicture,
                                                            ResourceType::AtlasBuilding);
}
