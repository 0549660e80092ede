#pragma once

#include "engine/scene/Component.h"

struct CharacterConfigData;

/// The member in a slot of the expedition team; null when the slot is empty or was never filled.
const CharacterConfigData* TeamMember(int slot);

/// Shows the expedition team side by side. Each child stands for one slot and holds a rig, which goes on with the
/// animation that the layout gave it.
class TeamLineUp final : public Component {
public:
    void OnShown() override { Refresh(); }
    void Refresh();
};
