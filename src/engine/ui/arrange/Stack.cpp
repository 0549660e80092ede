/*
 * Adds up the children's lengths, then places them one after another along the chosen axis.
 */
#include "engine/ui/arrange/Stack.h"

#include "engine/scene/Bindings.h"

void Stack::Describe(Bindings<Stack>& bind) {
    bind.Base<Arranger>();
    bind.Choice("direction", &Stack::direction, {"horizontal", "vertical"});
}

void Stack::Arrange(const std::vector<SceneObject*>& children) {
    const bool vertical = direction == Direction::Vertical;
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const Vec2 alignment = Align(vertical ? Vec2(0.5F, 1) : Vec2(0.5F));

    // Starts one spacing short, as the loop adds one per child: two children of 30 with spacing 10
    // give 70.
    float length = children.empty() ? 0 : -spacing[along];
    for (const SceneObject* child : children) length += child->Size()[along] + spacing[along];

    float covered = 0;
    for (SceneObject* child : children) {
        const Vec2 size = child->Size();
        // In that example the first child of a vertical stack starts at 70 - 0 - 30 = 40.
        Place(*child, along, vertical ? length - covered - size.y : covered, length, alignment[along]);
        const bool stretches = child->Anchors().Size()[across] != 0;
        // A child that stretches across keeps its anchors.
        if (!stretches) Place(*child, across, 0, size[across], alignment[across]);
        covered += size[along] + spacing[along];
    }
    FitTo(along, length);
}
