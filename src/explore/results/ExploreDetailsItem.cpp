/*
 * Fills one row of the details from a member's table entry: name, skill text and an animated
 * portrait.
 */
#include "explore/results/ExploreDetailsItem.h"

#include <fmt/core.h>

#include "config/ExpeditionTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Text.h"
#include "framework/display/Portrait.h"

void ExploreDetailsItem::Describe(Bindings<ExploreDetailsItem>& bind) {
    bind.Field("nameTxt", &ExploreDetailsItem::nameTxt);
    bind.Field("skillTxt", &ExploreDetailsItem::skillTxt);
    bind.Field("skeletonAni", &ExploreDetailsItem::skeletonAni);
}

void ExploreDetailsItem::Init(const CharacterConfigData& data) {
    nameTxt->SetText(data.Name);
    // A missing text is passed over quietly here.
    skillTxt->SetText(Localisation::Instance().Get(data.skilltips, Localisation::WhenMissing::KeepQuiet));

    // The portrait's number is one above `AnimeName` and padded to three digits: 4 gives "Npc005"
    // and 11 gives "Npc012".
    const std::string portraitName = fmt::format("Npc{:03}", data.AnimeName + 1);
    ShowPortrait(*skeletonAni, portraitName);
    // Skin and animation follow ShowPortrait(), so that they are applied to the portrait just set.
    skeletonAni->SetSkin(data.AnimeFile);
    skeletonAni->Play("stand", true);
}
