/*
 * Sets the stage for a question or an outcome. Both go through `SetStage`, which picks the place
 * and the cast by event type: a fixed pair in the hall for the museum, otherwise the current map
 * and the team from the figure module. The question then adds its own scene, and the outcome its
 * item and a sign of good or bad luck.
 */
#include "panels/events/EventPicture.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/ExpeditionTables.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Bindings.h"
#include "engine/ui/Image.h"
#include "museum/events/EffectInfo.h"
#include "museum/figures/FigureModule.h"
#include "museum/treasure/ItemLook.h"

namespace {

/// Shows the child of that name, or else the first, and hides the others.
void ShowOnly(const SceneObject& group, const std::string& name) {
    const std::vector<SceneObject*> children = group.Children();
    const auto named = std::ranges::find(children, name, &SceneObject::name);
    // An unknown name falls back to the first child; a group without children throws.
    const SceneObject* shown = named != children.end() ? *named : children.at(0);
    for (SceneObject* child : children) child->SetActive(child == shown);
}

/// The skins of those who take part, the lead first.
std::vector<std::string> CastOf(int eventType) {
    std::vector<std::string> skins;
    if (eventType == kMuseumEvent) return {"Guest4", "Guest1"};
    for (const CharacterConfigData* member : Module<FigureModule>().conFigdateList) {
        // Empty places in the team are skipped, so for {null, A, B} the lead is A.
        if (member) skins.push_back(member->AnimeFile);
    }
    // Ensures at least one skin, because `SetStage` reads `cast[0]` unchecked.
    if (skins.empty()) skins.emplace_back("explorer1");
    return skins;
}

}  // namespace

void EventPicture::Describe(Bindings<EventPicture>& bind) {
    bind.Field("places", &EventPicture::places);
    bind.Field("lead", &EventPicture::lead);
    bind.Field("companion", &EventPicture::companion);
    bind.Field("prize", &EventPicture::prize);
    bind.Field("luck", &EventPicture::luck);
    bind.Field("mishap", &EventPicture::mishap);
    bind.Field("subjects", &EventPicture::subjects);
}

void EventPicture::ShowQuestion(int eventType, int key) {
    SetStage(eventType, "stand");
    ShowOnly(*subjects, std::to_string(key));
}

void EventPicture::ShowOutcome(int eventType, const ItemConfigData* item, bool lucky) {
    SetStage(eventType, lucky ? "huanhua" : "dismay");
    // Without an item the sprite is cleared, so none remains from an earlier outcome.
    prize->SetSprite(item ? ItemIcon(*item) : nullptr);
    luck->SetActive(lucky);
    mishap->SetActive(!lucky);
}

void EventPicture::SetStage(int eventType, const char* animation) {
    // Map level 3 asks for "Map3"; if no child has that name, `ShowOnly` takes the first place.
    ShowOnly(*places, eventType == kMuseumEvent ? "Hall" : fmt::format("Map{}", Module<FigureModule>().MapLevel));
    const std::vector<std::string> cast = CastOf(eventType);
    lead->SetSkin(cast[0]);
    lead->Play(animation, true);
    // Panels without a companion are done here, with the lead already set.
    if (!companion) return;
    companion->Object().SetActive(cast.size() > 1);
    // A team of three shows its first two members, and a team of one hides the companion.
    if (cast.size() > 1) companion->SetSkin(cast[1]);
    companion->Play(animation, true);
}
