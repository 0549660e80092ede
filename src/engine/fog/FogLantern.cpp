/*
 * Lifts fog when the radius is set, or when OnAfterFrame finds the object away from where it last
 * shone.
 */
#include "engine/fog/FogLantern.h"

#include "engine/fog/FogOfWar.h"
#include "engine/scene/Bindings.h"

void FogLantern::Describe(Bindings<FogLantern>& bind) {
    bind.Field("radius", &FogLantern::radius);
}

void FogLantern::OnAfterFrame() {
    // An empty lastPlace equals no position, so the first call shines too.
    if (lastPlace != Object().Position()) Shine();
}

void FogLantern::SetRadius(float value) {
    radius = value;
    Shine();
}

void FogLantern::Shine() {
    lastPlace = Object().Position();
    if (auto* fog = Object().FirstAbove<FogOfWar>()) fog->Lift(*lastPlace, radius);
}
