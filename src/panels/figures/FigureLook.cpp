/*
 * Draws stars, running figure and values from an explorer's config row into objects that the
 * caller supplies.
 */
#include "panels/figures/FigureLook.h"

#include "config/ExpeditionTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Text.h"

namespace {

// With a count of 3 and five children, 0 to 2 are shown and 3 and 4 hidden. A count beyond the
// children shows them all, and 0 hides them all.
void ShowFirst(const SceneObject& parent, int count) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i < count);
}

}  // namespace

void ShowStars(const SceneObject& frames, const SceneObject& filled, const CharacterConfigData& row) {
    ShowFirst(frames, row.StarMax);
    ShowFirst(filled, row.StarNow);
}

void ShowRunning(Rig& rig, const CharacterConfigData& row) {
    rig.SetSkin(row.AnimeFile);
    rig.Play("runa", true);
}

void ShowValues(const SceneObject& holder, const CharacterConfigData& row) {
    holder.Find<Text>("Fight").SetText(std::to_string(row.FightNum));
    holder.Find<Text>("Watch").SetText(std::to_string(row.WatchNum));
    holder.Find<Text>("Power").SetText(std::to_string(row.HPNum));
}
