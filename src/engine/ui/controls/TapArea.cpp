/*
 * Binds a tap area's click signal for use in layouts.
 */
#include "engine/ui/controls/TapArea.h"

#include "engine/scene/Bindings.h"

void TapArea::Describe(Bindings<TapArea>& bind) {
    bind.Event("onClick", &TapArea::onClick);
}
