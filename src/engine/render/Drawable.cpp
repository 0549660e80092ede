/*
 * Ties the names color, order and curtain to the fields that drawables share.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/Bindings.h"

void Drawable::Describe(Bindings<Drawable>& bind) {
    bind.Field("color", &Drawable::color);
    bind.Field("order", &Drawable::order);
    bind.Field("curtain", &Drawable::curtain);
}
