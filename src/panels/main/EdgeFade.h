#pragma once

#include "engine/ui/text/TextEffect.h"

/// Lets the letters of a moving text melt away as they near the sides of the screen, where the buttons are.
class EdgeFade final : public TextEffect {
public:
    static void Describe(Bindings<EdgeFade>& bind);

    void Apply(std::vector<TextVertex>& vertices) const override;
    bool ChangesOutlines() const override { return true; }

private:
    /// Nothing shows within this distance of either side; the letters take `fade` more to come to full strength.
    float margin = 0;
    float fade = 1;
};
