/*
 * Passes view settings down the scene: a nearer canvas or foot replaces the inherited value, while
 * clips intersect, opacities multiply and taps, once refused, stay refused.
 */
#include "engine/render/ViewModifiers.h"

#include "engine/scene/Bindings.h"

void Canvas::Describe(Bindings<Canvas>& bind) {
    bind.Field("order", &Canvas::order);
}

void Canvas::OnCreated() {
    const SceneObject* parent = Object().Parent();
    if (!parent || !parent->FirstAbove<Canvas>()) Object().FillScreen();
}

void Canvas::Modify(ViewState& state) const {
    state.canvasOrder = order;
}

void Clip::Modify(ViewState& state) const {
    const Rect rect = Object().WorldRect();
    // With no inherited clip there is nothing to intersect, so the rectangle stands alone.
    state.clip = state.clip ? state.clip->Intersection(rect) : rect;
}

void Opacity::Describe(Bindings<Opacity>& bind) {
    bind.Field("alpha", &Opacity::alpha);
    bind.Field("takesTaps", &Opacity::takesTaps);
}

void Opacity::Modify(ViewState& state) const {
    // Half inside half gives 0.25; the clamp keeps an alpha above 1 from undoing a fade further
    // up.
    state.opacity *= Clamp01(alpha);
    state.takesTaps = state.takesTaps && takesTaps;
}

void Foot::Describe(Bindings<Foot>& bind) {
    bind.Field("footY", &Foot::footY);
}
void Foot::Modify(ViewState& state) const {
    state.foot = Object().Position().y + footY;
}

void DepthBand::Describe(Bindings<DepthBand>& bind) {
    bind.Field("from", &DepthBand::from);
    bind.Field("to", &DepthBand::to);
}
