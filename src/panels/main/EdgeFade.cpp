/*
 * Lowers the alpha of text vertices near the left and right sides of the screen.
 */
#include "panels/main/EdgeFade.h"

#include <algorithm>

#include "engine/scene/Bindings.h"
#include "engine/scene/World.h"

void EdgeFade::Describe(Bindings<EdgeFade>& bind) {
    bind.Field("margin", &EdgeFade::margin);
    bind.Field("fade", &EdgeFade::fade);
}

void EdgeFade::Apply(std::vector<TextVertex>& vertices) const {
    const float left = Object().WorldRect().min.x;
    for (TextVertex& vertex : vertices) {
        // With margin 10 and fade 40, a vertex 30 from the nearer side keeps (30 - 10) / 40, half
        // its alpha.
        const float x = left + vertex.position.x;
        vertex.color.a *= Clamp01((std::min(x, World::kScreenWidth - x) - margin) / fade);
    }
}
