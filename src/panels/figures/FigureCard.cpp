/*
 * Draws an explorer's card from one config row: texts and values, a look chosen by the highest
 * star count, the stars and the running figure. Derived cards extend SetMessage and then choose
 * between button and mark.
 */
#include "panels/figures/FigureCard.h"

#include "config/ExpeditionTables.h"
#include "engine/animation/Rig.h"
#include "engine/services/Localisation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceManager.h"
#include "panels/figures/FigureLook.h"

namespace {

/// How the card of an explorer with that many stars to win looks.
struct CardLook {
    int starMax;
    float starsWidth;
    float starsX;
    const char* card;
    const char* frame;
};

// One entry for each highest star count; more stars need a wider strip, which starts from a
// different x.
constexpr CardLook kLooks[] = {
    {3, 123, 250, "card_blue", "frame_blue"},
    {4, 170, 230, "card_purple", "frame_purple"},
    {5, 200, 210, "card_orange", "frame_orange"},
};
constexpr float kStarsHeight = 27;
constexpr float kStarsY = 81;

void Apply(const CardLook& look, const SceneObject& card) {
    for (const char* name : {"bgXing", "xingPanrt"}) {
        // The frames and the filled stars get the same size and offset, so that each star lies on
        // its frame.
        SceneObject& stars = card.Find(name);
        stars.SetSize({look.starsWidth, kStarsHeight});
        stars.SetOffset({look.starsX, kStarsY, 0});
    }
    const ResourceManager& resources = ResourceManager::Instance();
    card.Get<Image>().SetSprite(resources.GetSpriteAtlas(look.card));
    card.Find<Image>("Portrait").SetSprite(resources.GetSpriteAtlas(look.frame));
}

}  // namespace

void FigureCard::SetMessage(const CharacterConfigData& row) {
    // Keeps only the address, so the row must outlive the card's use of it. GetDate returns null
    // before the first call.
    date = &row;
    const SceneObject& card = Object();
    card.Find<Text>("descText").SetText(Localised(row.skilltips));
    card.Find<Text>("NameText").SetText(row.Name);
    ShowValues(card, row);
    for (const CardLook& look : kLooks) {
        // A StarMax other than 3, 4 or 5 matches nothing and leaves the card's sprites and star
        // layout as they were.
        if (look.starMax == row.StarMax) Apply(look, card);
    }
    ShowStars(card.Find("bgXing"), card.Find("xingPanrt"), row);
    ShowRunning(card.Find<Rig>("playSkele"), row);
}

void FigureCard::ShowMarkInsteadOfButton(bool marked) {
    Object().Find("MaxXing").SetActive(marked);
    Object().Find("btn").SetActive(!marked);
}
