/*
 * Reads the team list in `FigureModule` slot by slot and shows or hides one portrait for each.
 */
#include "explore/departure/TeamLineUp.h"

#include "config/ExpeditionTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/SceneObject.h"
#include "framework/modules/GameModuleManager.h"
#include "museum/figures/FigureModule.h"

const CharacterConfigData* TeamMember(int slot) {
    const auto& team = Module<FigureModule>().conFigdateList;
    // The list may be shorter than the line-up: with two entries, slot 2 gives null, just as an
    // entry that is itself null does.
    return slot < std::ssize(team) ? team[slot] : nullptr;
}

void TeamLineUp::Refresh() {
    for (int slot = 0; slot < Object().ChildCount(); ++slot) {
        const CharacterConfigData* member = TeamMember(slot);
        SceneObject& portrait = Object().Child(slot);
        portrait.SetActive(member != nullptr);
        if (member) portrait.FirstBelow<Rig>()->SetSkin(member->AnimeFile);
    }
}
