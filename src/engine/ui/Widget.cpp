/*
 * Converts an object's rectangle into drawing units, which differ between a canvas and a scene.
 */
#include "engine/ui/Widget.h"

#include "engine/render/ViewModifiers.h"
#include "engine/scene/Bindings.h"

void Widget::Describe(Bindings<Widget>& bind) {
    bind.Base<Drawable>();
    bind.Field("grey", &Widget::grey);
    bind.Field("takesTaps", &Widget::takesTaps);
}

float Widget::UnitScale() const {
    // Any canvas above the object counts, not just its direct parent.
    return Object().FirstAbove<Canvas>() ? 1 : kUnitsPerWorldUnit;
}

Rect Widget::Box() const {
    const Rect rect = Object().LocalRect();
    const float scale = UnitScale();
    return {rect.min * scale, rect.max * scale};
}
