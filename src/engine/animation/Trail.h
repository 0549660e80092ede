#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

struct Sprite;

/// A ribbon along the way that its object has lately come, narrowing and fading towards the old end.
class Trail final : public Drawable {
public:
    static void Describe(Bindings<Trail>& bind);

    void OnHidden() override { marks.clear(); }
    void OnAfterFrame() override;
    void Draw(Painter& painter) override;

    /// How long the way stays visible; 0 or less shows nothing and forgets the way.
    float seconds = 0.3F;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    /// The marks in the units that it draws in.
    std::vector<Vec2> LocalPoints() const;

    /// Its middle column of pixels is drawn across the ribbon.
    const Sprite* sprite = nullptr;
    float width = 16;
    bool additive = false;
    /// From the oldest to the newest.
    std::vector<Mark> marks;
};
