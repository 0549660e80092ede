#pragma once

#include "engine/scene/SceneObject.h"

class Rig;
struct CharacterConfigData;

/// Shows one frame for each star that an explorer can have, and one filled star for each that they have.
void ShowStars(const SceneObject& frames, const SceneObject& filled, const CharacterConfigData& row);

/// Makes the rig that explorer, running on the spot.
void ShowRunning(Rig& rig, const CharacterConfigData& row);

/// Writes the explorer's values into the texts "Fight", "Watch" and "Power" below `holder`.
void ShowValues(const SceneObject& holder, const CharacterConfigData& row);
